/*
 * Turns platform failures into FileError values and probes files through the installed store.
 * FileErrorFromErrno chooses a kind and MakeFileError adds its number from a table, while an
 * unlisted errno goes into the number itself. Injected failures wait in one queue per path, and
 * ProbeReadable takes from it before looking at the path or the store, so an injected result needs
 * neither a file nor a store.
 */
#include "platform/file_error.h"

#include "platform/file_store.h"

#include <cerrno>
#include <deque>
#include <map>

namespace {

std::map<std::u16string, std::deque<FileErrorKind>>& Injected()
{
    static std::map<std::u16string, std::deque<FileErrorKind>> table;
    return table;
}

} // namespace

FileError MakeFileError(FileErrorKind kind)
{
    struct Row {
        FileErrorKind kind;
        int number;
    };
    static const Row rows[] = {
        {FileErrorKind::None, 0},           {FileErrorKind::FileMissing, 53},
        {FileErrorKind::FolderMissing, 76}, {FileErrorKind::MediumNotReady, 71},
        {FileErrorKind::DeviceMissing, 68}, {FileErrorKind::InvalidName, 52},
        {FileErrorKind::DiskFull, 61},      {FileErrorKind::PermissionDenied, 70},
        {FileErrorKind::AccessError, 75},   {FileErrorKind::DeviceIO, 57},
        {FileErrorKind::BadData, 62},       {FileErrorKind::Other, 1000},
    };
    for (const Row& r : rows) {
        if (r.kind == kind) return {kind, r.number};
    }
    // Each named kind has a row above; a kind added without one would end up here as Other.
    return {FileErrorKind::Other, 1000};
}

FileError FileErrorFromErrno(int err)
{
    switch (err) {
    case 0: return MakeFileError(FileErrorKind::None);
    case ENOENT: return MakeFileError(FileErrorKind::FileMissing);
    case ENOTDIR: return MakeFileError(FileErrorKind::FolderMissing);
    case ENOMEDIUM: return MakeFileError(FileErrorKind::MediumNotReady);
    case ENXIO:
    case ENODEV: return MakeFileError(FileErrorKind::DeviceMissing);
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return MakeFileError(FileErrorKind::InvalidName);
    case ENOSPC:
    case EDQUOT: return MakeFileError(FileErrorKind::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS: return MakeFileError(FileErrorKind::PermissionDenied);
    case EISDIR:
    case ELOOP:
    case EBUSY:
    case ETXTBSY:
    case EEXIST: return MakeFileError(FileErrorKind::AccessError);
    case EIO: return MakeFileError(FileErrorKind::DeviceIO);
    // Adding errno keeps the cause visible in the message: EMFILE, 24 on Linux, gives 1024.
    default: return {FileErrorKind::Other, 1000 + err};
    }
}

FileError ProbeReadable(const std::u16string& path)
{
    FileError injected;
    if (TakeInjectedFailure(path, injected)) return injected;
    if (path.empty() || path.find(u'\0') != std::u16string::npos)
        return MakeFileError(FileErrorKind::InvalidName);
    FileStore* store = CurrentFileStore();
    if (!store) return MakeFileError(FileErrorKind::DeviceMissing);
    return store->Probe(path);
}

void InjectFileFailure(const std::u16string& path, std::vector<FileErrorKind> kinds)
{
    auto& q = Injected()[path];
    // Appended, so kinds from repeated calls for one path are used up in the order given.
    q.insert(q.end(), kinds.begin(), kinds.end());
}

void ClearInjectedFileFailures() { Injected().clear(); }

bool TakeInjectedFailure(const std::u16string& path, FileError& out)
{
    auto it = Injected().find(path);
    // A used-up queue stays in the table, so an empty one counts as no injection. A queued None is
    // still taken and makes the probe succeed.
    if (it == Injected().end() || it->second.empty()) return false;
    out = MakeFileError(it->second.front());
    it->second.pop_front();
    return true;
}
