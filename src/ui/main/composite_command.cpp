/*
 * Runs the composite command and names the entry from gCmd, copied before the run, and the passes
 * returned.
 */
#include "ui/main/composite_command.h"

#include "geometry/composite.h"
#include "ui/main/main_commands.h"

void CompositeCommand::Run()
{
    const QString cmd = gCmd;
    const int passes = RunCompositeCommand();
    setText(QStringLiteral("連続変形 ") + cmd + QStringLiteral(" ×") + QString::number(passes));
}
