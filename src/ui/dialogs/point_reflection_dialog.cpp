/*
 * Describes the point reflection to the shared move dialog as three boxes on the stored mirror
 * centre, all of point 0.
 */
#include "ui/dialogs/point_reflection_dialog.h"

#include "geometry/curriculum.h"

PointReflectionDialog::PointReflectionDialog(QWidget* parent)
    : MoveDialog("PointReflectionDialog", QStringLiteral("点について対称"),
                 {
                     {"txtCentreX", "中心 x", &lessonMoves.mirrorCentreX, nullptr, 0},
                     {"txtCentreY", "中心 y", &lessonMoves.mirrorCentreY, nullptr, 0},
                     {"txtCentreZ", "中心 z", &lessonMoves.mirrorCentreZ, nullptr, 0},
                 },
                 parent)
{}

bool PointReflectionDialog::Accept(const std::vector<float>& v)
{
    // The indexes follow the constructor's rows, so both must change together.
    return AcceptPointCentre(v[0], v[1], v[2]);
}
