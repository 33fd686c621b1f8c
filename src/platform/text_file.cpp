#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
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

bool DecodeLine(const QByteArray& bytes, QString& out) { return LineDecoder().Decode(bytes, out); }

QString DecodeLineLenient(const QByteArray& bytes) { return LineDecoder().DecodeLenient(bytes); }

namespace {

constexpr char16_t kNoChar = 0xFFFF; // a noncharacter: no decoding gives it

// The code page's single bytes, each decoded once: the lenient reader meets them by the thousand.
const std::array<char16_t, 256>& SingleBytes()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            QStringDecoder decoder(kCodePage, QStringDecoder::Flag::Stateless);
            const QString s = decoder.decode(QByteArray(1, static_cast<char>(b)));
            t[b] = decoder.isValid() && !decoder.hasError() && s.size() == 1 ? s[0].unicode() : kNoChar;
        }
        return t;
    }();
    return table;
}

} // namespace

bool LineDecoder::Decode(const QByteArray& bytes, QString& out)
{
    // A converter that met a bad byte keeps saying so: the next line gets a fresh one.
    if (!decoder_ || decoder_->hasError()) decoder_.emplace(kCodePage, QStringDecoder::Flag::Stateless);
    if (!decoder_->isValid()) return false;
    out = decoder_->decode(bytes);
    return !decoder_->hasError();
}

QString LineDecoder::DecodeLenient(const QByteArray& bytes)
{
    QString out;
    if (Decode(bytes, out)) return out;
    // Character by character: a lead byte with its trail byte, or a single byte. What does not
    // decode becomes one replacement character, and the next byte starts a character anew.
    out.clear();
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (!lead) {
            const char16_t c = SingleBytes()[b];
            out += c == kNoChar ? QChar(QChar::ReplacementCharacter) : QChar(c);
            ++i;
            continue;
        }
        QString ch;
        if (i + 2 <= bytes.size() && Decode(bytes.mid(i, 2), ch) && !ch.isEmpty()) {
            out += ch;
            i += 2;
        } else {
            out += QChar(QChar::ReplacementCharacter);
            ++i;
        }
    }
    return out;
}

FileError ReadFileBytes(const QString& path, QByteArray& data)
{
    data.clear();
    FileError injected;
    if (TakeInjectedFailure(path, injected)) return injected;

    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return MakeFileError(FileErrorKind::AccessError);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) return FromQtFailure(file.error(), errno);
    if (file.size() > kMaxTextFileBytes) return MakeFileError(FileErrorKind::BadData);
    errno = 0;
    data = file.readAll();
    const QFileDevice::FileError readError = file.error();
    const int readErrno = errno;
    file.close();
    if (readError != QFileDevice::NoError) {
        data.clear();
        return FromQtFailure(readError, readErrno);
    }
    if (data.size() > kMaxTextFileBytes) {
        data.clear();
        return MakeFileError(FileErrorKind::BadData);
    }
    return {};
}

QList<QByteArray> SplitRawLines(const QByteArray& data)
{
    QList<QByteArray> lines;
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
    return lines;
}

FileError ReadRawLines(const QString& path, QList<QByteArray>& lines)
{
    lines.clear();
    QByteArray data;
    const FileError e = ReadFileBytes(path, data);
    if (e.ok()) lines = SplitRawLines(data);
    return e;
}

bool EncodeTextLines(const QStringList& lines, QByteArray& data)
{
    data.clear();
    for (const QString& line : lines) {
        QStringEncoder encoder(kCodePage, QStringEncoder::Flag::Stateless);
        QByteArray bytes = encoder.encode(line);
        if (!encoder.isValid() || encoder.hasError()) return false;
        data += bytes;
        data += "\r\n";
    }
    return true;
}

FileError WriteTextLines(const QString& path, const QStringList& lines)
{
    QByteArray data;
    if (!EncodeTextLines(lines, data)) return MakeFileError(FileErrorKind::BadData);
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
