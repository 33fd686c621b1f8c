#include "ui/dialogs/parameter_dialog.h"

#include <QPushButton>

void ParameterDialog::CloseWith(DialogResult tag)
{
    Tag = tag;
    hide();
}

void ParameterDialog::cmdOK_Click()
{
    StoreValues();
    CloseWith(DialogResult::OK);
}

void ParameterDialog::cmdSettei_Click()
{
    StoreValues();
    CloseWith(DialogResult::Settei);
}

void ParameterDialog::cmdCancel_Click() { CloseWith(DialogResult::Cancel); }

void ParameterDialog::ConnectButtons(QPushButton* settei, QPushButton* cancel)
{
    connect(settei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}
