#pragma once

// Lets the window repaint and handle its other pending non-input messages. User input stays out,
// so a click during a long drawing cannot start another command inside it.
void LetWindowProcessMessages();
// Lets the window handle every pending message, the input among them ignored (Esc noted for a
// run in progress, as during a drawing).
void ProcessMessagesIgnoringInput();

// Called often during a drawing: lets the window handle its pending messages, input ignored and
// Esc noted, once 16 ms have passed since the drawing began or last did so. True once Esc has
// asked the drawing in progress to stop (it also asks the run in progress, if any).
bool KeepWindowAnswering();

// Held for the length of a drawing: shows the hourglass and makes input given meanwhile be
// ignored, restored on every path out. Nested holders, and a run around them, share one
// hourglass. Active() is true during a drawing and for the whole of a run.
class DrawingInProgress {
public:
    DrawingInProgress();
    ~DrawingInProgress();
    DrawingInProgress(const DrawingInProgress&) = delete;
    DrawingInProgress& operator=(const DrawingInProgress&) = delete;

    static bool Active();
};

// Held for the length of a repeated step, a composite run or a replay: Esc pressed meanwhile
// (it reaches no control, as all input during a run, but a message box of a failing step, which
// it closes as ever) asks it to stop after its current step.
class RunInProgress {
public:
    RunInProgress();
    ~RunInProgress();
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

    static bool StopRequested();
    static bool Active();
    // Asks the run in progress, if any, to stop after its current step, as Esc does.
    static void RequestStop();
};

// Waits ms milliseconds in the event loop, not spinning: the window repaints, input is ignored
// and the hourglass shows; Esc ends the wait at once and asks the run in progress to stop.
void WaitIgnoringInput(int ms);
