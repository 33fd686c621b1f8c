// The main window's actions by their names in the core's action table ("actCopy"): what each
// does, as the feature that builds it installs it, and the states of the entries whose state
// only that feature knows (a zoom step that does not fit). An action nobody installed does
// nothing; the menu and the keys still offer it.

export type ActionHandler = () => unknown;

export interface EntryState {
  enabled?: boolean;
  checked?: boolean;
}

export class ActionRegistry {
  private readonly handlers = new Map<string, ActionHandler>();
  private readonly states = new Map<string, EntryState>();

  // run answers the action from now on; it is called only while no command runs and no dialog
  // is open.
  On(name: string, run: ActionHandler): void {
    this.handlers.set(name, run);
  }

  Handler(name: string): ActionHandler | undefined {
    return this.handlers.get(name);
  }

  SetEnabled(name: string, enabled: boolean): void {
    this.states.set(name, { ...this.states.get(name), enabled });
  }

  SetChecked(name: string, checked: boolean): void {
    this.states.set(name, { ...this.states.get(name), checked });
  }

  State(name: string): EntryState {
    return this.states.get(name) ?? {};
  }
}

export const Actions = new ActionRegistry();
