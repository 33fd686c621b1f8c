#pragma once

#include <string>
#include <vector>

// The kinds of file-system failure the program tells apart, each with the classic file-error
// number that messages show.
enum class FileErrorKind {
    None,
    FileMissing, // 53
    FolderMissing, // 76
    MediumNotReady, // 71
    DeviceMissing, // 68
    InvalidName, // 52
    DiskFull, // 61
    PermissionDenied, // 70
    AccessError, // 75
    DeviceIO, // 57
    BadData, // 62: the bytes are not text in the Japanese Windows code page
    Other // 1000 + errno
};

struct FileError {
    FileErrorKind kind = FileErrorKind::None;
    int number = 0;
    bool ok() const { return kind == FileErrorKind::None; }
};

// The one table from platform failures to kinds and numbers.
FileError MakeFileError(FileErrorKind kind);
FileError FileErrorFromErrno(int err);

// Opens path for reading and closes it again, through the installed file store (file_store.h);
// tells a missing file from a missing folder.
FileError ProbeReadable(const std::u16string& path);

// Test seam: the next operations on path fail with these kinds, one kind per operation. A write
// fails as a failing write does, after the file has been opened.
void InjectFileFailure(const std::u16string& path, std::vector<FileErrorKind> kinds);
void ClearInjectedFileFailures();
// Takes the next injected failure for path, if any.
bool TakeInjectedFailure(const std::u16string& path, FileError& out);
