/*
 * Builds the dialog's boxes from a table of names, captions and lesson variables, and hands the
 * numbers typed into them to AcceptDilation.
 */
#include "ui/dialogs/dilation_dialog.h"

#include "geometry/curriculum.h"

DilationDialog::DilationDialog(QWidget* parent)
    : MoveDialog("DilationDialog", QStringLiteral("点を中心に拡大縮小"),
                 {
                     {"txtCentreX", "中心 x", &lessonMoves.dilationCentreX, nullptr, 0},
                     {"txtCentreY", "中心 y", &lessonMoves.dilationCentreY, nullptr, 0},
                     {"txtCentreZ", "中心 z", &lessonMoves.dilationCentreZ, nullptr, 0},
                     {"txtFactor", "倍率", &lessonMoves.dilationFactor, nullptr, -1},
                     {"txtCount", "回数", nullptr, &lessonMoves.dilationCount, -1},
                 },
                 parent)
{}

bool DilationDialog::Accept(const std::vector<float>& v)
{
    // The indexes follow the row order of the constructor's table, so reordering its first four
    // rows means changing them here.
    return AcceptDilation(v[0], v[1], v[2], v[3]);
}
