#include "desktop_platform/qt_file_store.h"

#include "desktop_platform/qt_text.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileError FromQtFailure(QFileDevice::FileError qtError, int savedErrno)
{
    if (savedErrno != 0) return FileErrorFromErrno(savedErrno);
    switch (qtError) {
    case QFileDevice::NoError: return {};
    case QFileDevice::PermissionsError: return MakeFileError(FileErrorKind::PermissionDenied);
    case QFileDevice::ResourceError: return MakeFileError(FileErrorKind::DiskFull);
    case QFileDevice::ReadError:
    case QFileDevice::WriteError: return MakeFileError(FileErrorKind::DeviceIO);
    default: return MakeFileError(FileErrorKind::AccessError);
    }
}

} // namespace

FileError QtFileStore::Probe(const std::u16string& path16)
{
    const QString path = Q(path16);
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

FileError QtFileStore::Read(const std::u16string& path16, std::string& data, std::size_t maxBytes)
{
    const QString path = Q(path16);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return MakeFileError(FileErrorKind::AccessError);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) return FromQtFailure(file.error(), errno);
    if (static_cast<std::size_t>(file.size()) > maxBytes)
        return MakeFileError(FileErrorKind::BadData);
    errno = 0;
    const QByteArray bytes = file.readAll();
    const QFileDevice::FileError readError = file.error();
    const int readErrno = errno;
    file.close();
    if (readError != QFileDevice::NoError) return FromQtFailure(readError, readErrno);
    if (static_cast<std::size_t>(bytes.size()) > maxBytes)
        return MakeFileError(FileErrorKind::BadData);
    data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return {};
}

FileError QtFileStore::Write(const std::u16string& path16, std::string_view data,
                             bool directWriteFallback)
{
    const QString path = Q(path16);
    QSaveFile file(path);
    // A folder that refuses the temporary file still lets its writable files be rewritten in place.
    file.setDirectWriteFallback(directWriteFallback);
    const QFileInfo existing(path);
    // QSaveFile refuses a read-only file without an errno of its own.
    if (existing.exists() && !existing.isWritable())
        return MakeFileError(FileErrorKind::PermissionDenied);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int err = errno;
        FileError e = FromQtFailure(file.error(), err);
        if (e.kind == FileErrorKind::FileMissing) e = MakeFileError(FileErrorKind::FolderMissing);
        return e;
    }
    errno = 0;
    FileError injected;
    const bool injectedFailure = TakeInjectedFailure(path16, injected);
    const auto size = static_cast<qint64>(data.size());
    // The flush is checked here: commit() in Qt 6.4 renames the temporary file over the old one
    // even when its own flush fails on a full disk.
    if (injectedFailure || file.write(data.data(), size) != size || !file.flush()) {
        const FileError e = injectedFailure ? injected : FromQtFailure(file.error(), errno);
        file.cancelWriting();
        return e.ok() ? MakeFileError(FileErrorKind::DeviceIO) : e;
    }
    errno = 0;
    if (!file.commit()) {
        const FileError e = FromQtFailure(file.error(), errno);
        return e.ok() ? MakeFileError(FileErrorKind::DeviceIO) : e;
    }
    return {};
}

void InstallDesktopPlatform()
{
    static QtFileStore store;
    SetFileStore(&store);
    SetProgramFolder(U(QCoreApplication::applicationDirPath()));
}
