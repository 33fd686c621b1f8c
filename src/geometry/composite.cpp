/*
 * Runs a command string as a sequence of moves, repeated for a number of passes, and builds the
 * report lines for the kinds it contains. The steps take their values from the stored parameters,
 * so these must be set before RunComposite is called.
 */
#include "geometry/composite.h"

#include "geometry/lesson_moves.h"
#include "geometry/report_line.h"
#include "geometry/transform.h"
#include "text/string_ops.h"

#include <algorithm>

std::u16string gCmd;
int16_t gNrepeat = 1;

namespace {

// The letters of the 点や直線を決めて移動 moves, each running its stored move.
struct LessonLetter {
    char16_t letter;
    LessonMove kind;
};
// The order here is also the order of the lines from CompositeLessonLines.
constexpr LessonLetter kLessonLetters[] = {
    {u'V', LessonMove::Vector},         {u'C', LessonMove::CentreRotation},
    {u'L', LessonMove::LineReflection}, {u'P', LessonMove::PointReflection},
    {u'D', LessonMove::Dilation},
};

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

} // namespace

void StartCompositeParameters()
{
    gCmd.clear();
    gNrepeat = 1;
}

int RunComposite(const std::function<void()>& drawPass, const std::function<bool()>& stopAfterPass,
                 int dim)
{
    bool ok = false;
    // Command and pass count are copied first, so a callback that changes the globals doesn't
    // disturb this run.
    const std::u16string cmd = gCmd;
    const int passes = gNrepeat;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const char16_t c : cmd) {
            switch (c) {
            case u'T':
            // Each step overwrites ok: with "RS", a refused R followed by a successful S still
            // leads to a drawing.
            case u't': ok = TranslateFigure(); break;
            case u'R':
            case u'r': ok = RotateAboutAxis(gRotateAngle, gRotateX, gRotateY, gRotateZ); break;
            case u'S':
            case u's': ok = ScaleFigure(); break;
            case u'I':
            case u'i': ok = ReflectFigure(); break;
            default:
                // A character that matches no entry leaves ok as the step before it set it.
                for (const LessonLetter& l : kLessonLetters)
                    if (Upper(c) == l.letter) ok = ApplyMove(StoredLessonMoveIn(l.kind, dim).move);
                break;
            }
        }
        if (ok && drawPass) drawPass();
        if (stopAfterPass && stopAfterPass()) return pass;
    }
    // A negative count runs no pass, and -3 is reported as 0.
    return std::max(passes, 0);
}

std::vector<std::u16string> CompositeSummaryLines(const std::u16string& cmd)
{
    // Each kind is tested once, so "RTT" gives the translation line, then the rotation line.
    std::vector<std::u16string> lines;
    if (Contains(cmd, u'T')) lines.push_back(TranslationReport());
    if (Contains(cmd, u'R')) lines.push_back(RotationReport());
    if (Contains(cmd, u'S')) lines.push_back(ScalingReport());
    if (Contains(cmd, u'I')) lines.push_back(ReflectionReport());
    return lines;
}

std::vector<std::u16string> CompositeLessonLines(const std::u16string& cmd, int dim)
{
    std::vector<std::u16string> lines;
    for (const LessonLetter& l : kLessonLetters)
        if (Contains(cmd, l.letter))
            lines.push_back(LessonMoveReport(StoredLessonMoveIn(l.kind, dim)));
    return lines;
}
