/*
 * Runs the reset routine, which may ask before erasing the picture.
 */
#include "ui/main/reset_command.h"

#include "ui/main/main_commands.h"

void ResetCommand::Run() { ResetFigureCommand(); }
