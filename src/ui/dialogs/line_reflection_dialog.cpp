/*
 * States the boxes for two points of a line, x before y, and passes four numbers on to AcceptLine.
 */
#include "ui/dialogs/line_reflection_dialog.h"

#include "geometry/curriculum.h"

LineReflectionDialog::LineReflectionDialog(QWidget* parent)
    : MoveDialog("LineReflectionDialog", QStringLiteral("直線について対称"),
                 {
                     {"txtPoint1X", "点1 x", &lessonMoves.lineX1, nullptr, 0},
                     {"txtPoint1Y", "点1 y", &lessonMoves.lineY1, nullptr, 0},
                     {"txtPoint2X", "点2 x", &lessonMoves.lineX2, nullptr, 1},
                     {"txtPoint2Y", "点2 y", &lessonMoves.lineY2, nullptr, 1},
                 },
                 parent)
{}

bool LineReflectionDialog::Accept(const std::vector<float>& v)
{
    // The values go by position, which relies on v following the order of the rows above.
    return AcceptLine(v[0], v[1], v[2], v[3]);
}
