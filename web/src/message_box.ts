// The core's message boxes as modal <dialog>s: the text, the title and the buttons' captions come
// from the module; the answer is the index of the button pressed, -1 for Esc.

import { TitledDialog } from "./titled_dialog";

// MsgIcon of the core: None, Exclamation, Stop, Question.
const kIconClasses = ["", "exclamation", "stop", "question"];

export function AskMessage(text: string, title: string, captions: string[],
                           icon: number): Promise<number> {
  return new Promise((resolve) => {
    const { dialog, heading } = TitledDialog("message-box", title);
    const body = document.createElement("p");
    body.id = "message-box-text";
    body.textContent = text;
    const iconClass = kIconClasses[icon] ?? "";
    if (iconClass) body.classList.add(iconClass);
    dialog.setAttribute("aria-describedby", body.id);
    const row = document.createElement("div");
    row.className = "buttons";
    let answer = -1;
    captions.forEach((caption, index) => {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = caption;
      button.addEventListener("click", () => {
        answer = index;
        dialog.close();
      });
      row.append(button);
    });
    dialog.append(heading, body, row);
    dialog.addEventListener("close", () => {
      dialog.remove();
      resolve(answer);
    });
    document.body.append(dialog);
    dialog.showModal();
    row.querySelector("button")?.focus();
  });
}
