/*
 * Erases by handing over to ClearScreen with false.
 */
#include "ui/main/erase_command.h"

#include "ui/main/main_commands.h"

void EraseCommand::Run() { ClearScreen(false); }
