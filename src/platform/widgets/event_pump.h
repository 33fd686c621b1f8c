#pragma once

// Lets the window repaint and handle its other pending non-input messages. User input stays out,
// so a click during a long drawing cannot start another command inside it.
void LetWindowProcessMessages();

// Held for the length of a drawing: shows the hourglass and makes input given meanwhile be
// ignored, restored on every path out. Nested holders share one hourglass.
class DrawingInProgress {
public:
    DrawingInProgress();
    ~DrawingInProgress();
    DrawingInProgress(const DrawingInProgress&) = delete;
    DrawingInProgress& operator=(const DrawingInProgress&) = delete;

    static bool Active();
};
