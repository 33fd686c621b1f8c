#pragma once

#include "ui/dialogs/move_dialog.h"

// The translation by a vector: its three components and a count; the vector is stored as the translation (gIdouX, gIdouY, gIdouZ).
class VectorDialog : public MoveDialog {
public:
    explicit VectorDialog(QWidget* parent = nullptr);

protected:
    bool Accept(const std::vector<float>& v) override;
};
