// The help text reader over bytes in memory.
#include "fuzz_support.h"
#include "ui/dialogs/frmHelp.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpFuzzProgram();
    const QString text = HelpTextOf(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Empty text is accepted; anything else has to end in CR LF, and a trap makes the fuzzer
    // report the input.
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n"))) __builtin_trap();
    return 0;
}
