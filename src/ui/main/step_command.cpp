/*
 * Builds the name before the steps run and adds the count afterwards.
 */
#include "ui/main/step_command.h"

void StepCommand::Run(int (*repeat)(), QString (*report)())
{
    const QString name = report();
    const int done = repeat();
    setText(name + QStringLiteral(" ×") + QString::number(done));
}
