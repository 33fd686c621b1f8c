/*
 * Runs the shared redraw routine as a command with its own name.
 */
#include "ui/main/redraw_command.h"

#include "ui/main/main_commands.h"

void RedrawCommand::Run() { RedrawAll(); }
