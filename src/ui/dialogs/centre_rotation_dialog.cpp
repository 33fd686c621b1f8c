#include "ui/dialogs/centre_rotation_dialog.h"

#include "geometry/curriculum.h"

CentreRotationDialog::CentreRotationDialog(QWidget* parent)
    : MoveDialog("CentreRotationDialog", QStringLiteral("点を中心に回転"),
                 {
                     {"txtCentreX", "中心 x", &gTurnCentreX, nullptr, 0},
                     {"txtCentreY", "中心 y", &gTurnCentreY, nullptr, 0},
                     {"txtCentreZ", "中心 z", &gTurnCentreZ, nullptr, 0},
                     {"txtAxisX", "軸 x", &gTurnAxisX, nullptr, -1},
                     {"txtAxisY", "軸 y", &gTurnAxisY, nullptr, -1},
                     {"txtAxisZ", "軸 z", &gTurnAxisZ, nullptr, -1},
                     {"txtAngle", "角度（度）", &gTurnAngle, nullptr, -1},
                     {"txtCount", "回数", nullptr, &gTurnCount, -1},
                 },
                 parent)
{
}

bool CentreRotationDialog::Accept(const std::vector<float>& v)
{
    return AcceptCentreRotation(v[0], v[1], v[2], v[6], v[3], v[4], v[5]);
}
