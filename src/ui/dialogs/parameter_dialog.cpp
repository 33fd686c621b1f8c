/*
 * Closes the dialog with its result in Tag before it hides; ＯＫ and 設定 run the subclass's
 * StoreValues first.
 */
#include "ui/dialogs/parameter_dialog.h"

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
