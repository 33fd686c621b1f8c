#pragma once

class QWidget;

// A screen reader announces window as a window (a frame), reading its title when it gets the
// focus; a plain widget would be a filler. Call it before anything asks for window's accessible
// interface.
void AnnounceAsWindow(QWidget* window);
