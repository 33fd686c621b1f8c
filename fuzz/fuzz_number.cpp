#include "desktop_platform/qt_text.h"
#include "fuzz_support.h"
#include "number/number_text.h"

#include <QString>

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::u16string text =
        U(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const double d = ReadNumber(text);
    if (std::isnan(d)) __builtin_trap();
    const float f = ReadSingle(text);
    if (!std::isfinite(f)) __builtin_trap();
    (void)RoundCount(d);
    // The rule's text of any value reads back to a value within its seven digits. (Exactly the
    // same text is not promised: seven digits are one more than single precision always keeps,
    // so "1E+28" reads as 9.9999994E+27, whose text is "9.999999E+27".)
    const std::u16string shown = NumberText(f);
    float back = 0;
    if (!ParseCoordinate(shown, back)) __builtin_trap();
    if (std::fabs(static_cast<double>(back) - f) > 1e-6 * std::fabs(static_cast<double>(f)))
        __builtin_trap();
    float strict = 0;
    if (ParseCoordinate(text, strict) && !std::isfinite(strict)) __builtin_trap();
    return 0;
}
