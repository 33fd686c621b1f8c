#pragma once

#include <string>

// Opens path for reading and closes it again. 1 = readable, 0 = no such file (nothing shown),
// -1 = any other failure, already reported to the user (a drive without a disk is retried while
// the user answers OK).
int CheckFileAccess(const std::u16string& path);

// "ファイル" + path + "がありません".
void ShowFileMissing(const std::u16string& path);
