/*
 * Describes the dialog to MoveDialog as a table of boxes, each tied to a field of lessonMoves, and
 * passes the entered numbers on to AcceptCentreRotation. The table's order is also the order in
 * which Accept indexes the values, so the two have to change together.
 */
#include "ui/dialogs/centre_rotation_dialog.h"

#include "geometry/curriculum.h"

CentreRotationDialog::CentreRotationDialog(QWidget* parent)
    : MoveDialog("CentreRotationDialog", QStringLiteral("点を中心に回転"),
                 {
                     {"txtCentreX", "中心 x", &lessonMoves.turnCentreX, nullptr, 0},
                     {"txtCentreY", "中心 y", &lessonMoves.turnCentreY, nullptr, 0},
                     {"txtCentreZ", "中心 z", &lessonMoves.turnCentreZ, nullptr, 0},
                     {"txtAxisX", "軸 x", &lessonMoves.turnAxisX, nullptr, -1},
                     {"txtAxisY", "軸 y", &lessonMoves.turnAxisY, nullptr, -1},
                     {"txtAxisZ", "軸 z", &lessonMoves.turnAxisZ, nullptr, -1},
                     {"txtAngle", "角度（度）", &lessonMoves.turnAngle, nullptr, -1},
                     {"txtCount", "回数", nullptr, &lessonMoves.turnCount, -1},
                 },
                 parent)
{}

bool CentreRotationDialog::Accept(const std::vector<float>& v)
{
    // The angle, v[6], goes before the axis, v[3] to v[5]; the count in the last row is not
    // passed.
    return AcceptCentreRotation(v[0], v[1], v[2], v[6], v[3], v[4], v[5]);
}
