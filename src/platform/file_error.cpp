#include "platform/file_error.h"

#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QHash<QString, std::deque<FileErrorKind>>& Injected()
{
    static QHash<QString, std::deque<FileErrorKind>> table;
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
    default: return {FileErrorKind::Other, 1000 + err};
    }
}

FileError ProbeReadable(const QString& path)
{
    FileError injected;
    if (TakeInjectedFailure(path, injected)) return injected;
    if (path.isEmpty() || path.contains(QChar(0))) return MakeFileError(FileErrorKind::InvalidName);

    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        FileError e = FileErrorFromErrno(err);
        if (e.kind == FileErrorKind::FileMissing) {
            // open() says ENOENT for a missing folder too; the folder decides which message fits.
            const QFileInfo parent(QFileInfo(path).absolutePath());
            if (!parent.isDir()) e = MakeFileError(FileErrorKind::FolderMissing);
        }
        return e;
    }
    struct stat st {};
    // A folder, a device or a pipe is not a figure or text file: reading one could block or
    // never end.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular) return MakeFileError(FileErrorKind::AccessError);
    return {};
}

void InjectFileFailure(const QString& path, std::vector<FileErrorKind> kinds)
{
    auto& q = Injected()[path];
    q.insert(q.end(), kinds.begin(), kinds.end());
}

void ClearInjectedFileFailures() { Injected().clear(); }

bool TakeInjectedFailure(const QString& path, FileError& out)
{
    auto it = Injected().find(path);
    if (it == Injected().end() || it->empty()) return false;
    out = MakeFileError(it->front());
    it->pop_front();
    return true;
}
