#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>

namespace {

constexpr const char* kCodePage = "windows-31j";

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

bool DecodeLine(const QByteArray& bytes, QString& out)
{
    QStringDecoder decoder(kCodePage, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) return false;
    out = decoder.decode(bytes);
    return !decoder.hasError();
}

QString DecodeLineLenient(const QByteArray& bytes)
{
    QString out;
    if (DecodeLine(bytes, out)) return out;
    // Character by character: a lead byte with its trail byte, or a single byte. What does not
    // decode becomes one replacement character, and the next byte starts a character anew.
    out.clear();
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const qsizetype len = lead ? 2 : 1;
        QString ch;
        if (i + len <= bytes.size() && DecodeLine(bytes.mid(i, len), ch) && !ch.isEmpty()) {
            out += ch;
            i += len;
        } else {
            out += QChar(QChar::ReplacementCharacter);
            ++i;
        }
    }
    return out;
}

FileError ReadRawLines(const QString& path, QList<QByteArray>& lines)
{
    lines.clear();
    FileError injected;
    if (TakeInjectedFailure(path, injected)) return injected;

    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return MakeFileError(FileErrorKind::AccessError);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) return FromQtFailure(file.error(), errno);
    if (file.size() > kMaxTextFileBytes) return MakeFileError(FileErrorKind::BadData);
    errno = 0;
    const QByteArray data = file.readAll();
    const QFileDevice::FileError readError = file.error();
    const int readErrno = errno;
    file.close();
    if (readError != QFileDevice::NoError) return FromQtFailure(readError, readErrno);
    if (data.size() > kMaxTextFileBytes) return MakeFileError(FileErrorKind::BadData);

    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        if (end < 0) end = data.size();
        qsizetype len = end - start;
        if (len > 0 && data.at(end - 1) == '\r') --len;
        lines.append(data.mid(start, len));
        start = next;
    }
    return {};
}

FileError WriteTextLines(const QString& path, const QStringList& lines)
{
    QByteArray data;
    for (const QString& line : lines) {
        QStringEncoder encoder(kCodePage, QStringEncoder::Flag::Stateless);
        QByteArray bytes = encoder.encode(line);
        if (!encoder.isValid() || encoder.hasError()) return MakeFileError(FileErrorKind::BadData);
        data += bytes;
        data += "\r\n";
    }

    return WriteFileBytes(path, data, true);
}

FileError WriteFileBytes(const QString& path, const QByteArray& data, bool directWriteFallback)
{
    QSaveFile file(path);
    // A folder that refuses the temporary file still lets its writable files be rewritten in place.
    file.setDirectWriteFallback(directWriteFallback);
    const QFileInfo existing(path);
    // QSaveFile refuses a read-only file without an errno of its own.
    if (existing.exists() && !existing.isWritable()) return MakeFileError(FileErrorKind::PermissionDenied);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int err = errno;
        FileError e = FromQtFailure(file.error(), err);
        if (e.kind == FileErrorKind::FileMissing) e = MakeFileError(FileErrorKind::FolderMissing);
        return e;
    }
    errno = 0;
    FileError injected;
    const bool injectedFailure = TakeInjectedFailure(path, injected);
    // The flush is checked here: commit() in Qt 6.4 renames the temporary file over the old one
    // even when its own flush fails on a full disk.
    if (injectedFailure || file.write(data) != data.size() || !file.flush()) {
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
