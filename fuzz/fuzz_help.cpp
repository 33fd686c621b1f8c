#include "fuzz_support.h"
#include "ui/dialogs/frmHelp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpFuzzProgram();
    WriteInput("usage.txt", data, size);
    const QString text = LoadHelpFileText(QStringLiteral("usage.txt"));
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n")) && !text.endsWith(QStringLiteral("。")))
        __builtin_trap();
    return 0;
}
