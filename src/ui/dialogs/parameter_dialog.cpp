#include "ui/dialogs/parameter_dialog.h"

#include <QPushButton>

void ParameterDialog::CloseWith(const char* tag)
{
    Tag = QString::fromLatin1(tag);
    hide();
}

void ParameterDialog::cmdOK_Click()
{
    StoreValues();
    CloseWith("OK");
}

void ParameterDialog::cmdSettei_Click()
{
    StoreValues();
    CloseWith("settei");
}

void ParameterDialog::cmdCancel_Click() { CloseWith("cancel"); }

void ParameterDialog::ConnectButtons(QPushButton* settei, QPushButton* cancel)
{
    connect(settei, &QPushButton::clicked, this, [this] { cmdSettei_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}
