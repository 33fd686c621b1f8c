#pragma once

// How a dialog closed: ＯＫ, 設定 or キャンセル. The main window acts only on OK; Settei stores
// the parameters for later use without applying them.
enum class DialogResult { OK, Settei, Cancel };

// The result as the dialogs' design names it: "OK", "settei" or "cancel".
constexpr const char* ResultText(DialogResult result)
{
    switch (result) {
    case DialogResult::OK: return "OK";
    case DialogResult::Settei: return "settei";
    case DialogResult::Cancel: return "cancel";
    }
    return "cancel";
}
