#pragma once

#include <vector>

// What 図を保存… offers, shared by both front ends: its title, the name it starts with, and the
// file types in their order (the first chosen at first), each with its caption and suffix.
struct PictureFileType {
    const char* caption; // UTF-8
    const char* suffix;
};
const std::vector<PictureFileType>& PictureFileTypes();

inline constexpr const char* kExportTitle = "図を保存";
// The file name the dialog starts with, before the type's suffix.
inline constexpr const char* kExportBaseName = "図";
// In the browser, where the page offers a button a type and PDF goes through the browser's
// printing: the button that closes the dialog, and what the PDF button's description says.
inline constexpr const char* kExportCancel = "キャンセル";
inline constexpr const char* kExportPdfHint = "印刷の画面で「PDF に保存」を選びます";
