/*
 * Describes the translation to the shared move dialog: three components that belong to no point
 * (-1), and a count.
 */
#include "ui/dialogs/vector_dialog.h"

#include "geometry/curriculum.h"
#include "geometry/transform.h"

VectorDialog::VectorDialog(QWidget* parent)
    : MoveDialog("VectorDialog", QStringLiteral("ベクトルで平行移動"),
                 {
                     {"txtVectorX", "x 方向", &gIdouX, nullptr, -1},
                     {"txtVectorY", "y 方向", &gIdouY, nullptr, -1},
                     {"txtVectorZ", "z 方向", &gIdouZ, nullptr, -1},
                     {"txtCount", "回数", nullptr, &lessonMoves.vectorCount, -1},
                 },
                 parent)
{}

// Only the three components are checked; the count in the fourth row is not passed on.
bool VectorDialog::Accept(const std::vector<float>& v) { return AcceptVector(v[0], v[1], v[2]); }
