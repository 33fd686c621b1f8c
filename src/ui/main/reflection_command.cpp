/*
 * Names the command by the reflection's report line, then draws and reports.
 */
#include "ui/main/reflection_command.h"

#include "geometry/report_line.h"
#include "ui/main/main_commands.h"

void ReflectionCommand::Run()
{
    setText(ReflectionReport());
    ReportReflection();
}
