#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <vector>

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

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

int LeadIndex(unsigned char b) { return b <= 0x9F ? b - 0x81 : b - 0xE0 + 31; }

constexpr int kLeadBytes = 31 + 29;

// The converter to decode with next: a converter that met a bad byte keeps saying so, so it is
// opened anew.
QStringDecoder& UsableDecoder(std::optional<QStringDecoder>& decoder)
{
    if (!decoder || decoder->hasError())
        decoder.emplace(kCodePage, QStringDecoder::Flag::Stateless);
    return *decoder;
}

// One character decoded by the converter, or kNoChar.
char16_t DecodeOne(std::optional<QStringDecoder>& decoder, const QByteArray& bytes)
{
    QStringDecoder& d = UsableDecoder(decoder);
    const QString s = d.decode(bytes);
    return d.isValid() && !d.hasError() && s.size() == 1 ? s[0].unicode() : kNoChar;
}

// The code page's single bytes and pairs, each decoded once by the converter: the readers meet
// them by the thousand, and a converter that met a bad byte must be opened anew.
const std::array<char16_t, 256>& SingleBytes()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        std::optional<QStringDecoder> decoder;
        for (int b = 0; b < 256; ++b)
            t[b] = DecodeOne(decoder, QByteArray(1, static_cast<char>(b)));
        return t;
    }();
    return table;
}

const std::vector<char16_t>& Pairs()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(kLeadBytes * 256, kNoChar);
        std::optional<QStringDecoder> decoder;
        for (int b = 0; b < 256; ++b) {
            if (!IsLeadByte(static_cast<unsigned char>(b))) continue;
            for (int trail = 0; trail < 256; ++trail) {
                const char bytes[2] = {static_cast<char>(b), static_cast<char>(trail)};
                t[LeadIndex(static_cast<unsigned char>(b)) * 256 + trail] =
                    DecodeOne(decoder, QByteArray(bytes, 2));
            }
        }
        return t;
    }();
    return table;
}

} // namespace

bool LineDecoder::Decode(QByteArrayView bytes, QString& out)
{
    // A line of single bytes (digits and commas, say) decodes byte by byte, as the converter
    // would decode it.
    if (std::none_of(bytes.begin(), bytes.end(),
                     [](char b) { return IsLeadByte(static_cast<unsigned char>(b)); })) {
        const std::array<char16_t, 256>& single = SingleBytes();
        out = QString(bytes.size(), Qt::Uninitialized);
        QChar* to = out.data();
        for (const char b : bytes) {
            const char16_t c = single[static_cast<unsigned char>(b)];
            if (c == kNoChar) return false;
            *to++ = QChar(c);
        }
        return true;
    }
    QStringDecoder& decoder = UsableDecoder(decoder_);
    if (!decoder.isValid()) return false;
    out = decoder.decode(bytes);
    return !decoder.hasError();
}

QString LineDecoder::DecodeLenient(QByteArrayView bytes)
{
    // Character by character: a lead byte with its trail byte, or a single byte. What does not
    // decode becomes one replacement character, and the next byte starts a character anew. A
    // line that decodes as a whole gives the same characters, one for each.
    const std::array<char16_t, 256>& single = SingleBytes();
    const std::vector<char16_t>& pairs = Pairs();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* end = out.data();
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        char16_t c = kNoChar;
        qsizetype len = 1;
        if (!IsLeadByte(b)) {
            c = single[b];
        } else if (i + 1 < bytes.size()) {
            c = pairs[LeadIndex(b) * 256 + static_cast<unsigned char>(bytes.at(i + 1))];
            if (c != kNoChar) len = 2;
        }
        *end++ = c == kNoChar ? QChar(QChar::ReplacementCharacter) : QChar(c);
        i += len;
    }
    out.truncate(end - out.constData());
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

QList<QByteArrayView> SplitRawLines(const QByteArray& data)
{
    QList<QByteArrayView> lines;
    lines.reserve(data.count('\n') + 1);
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        if (end < 0) end = data.size();
        qsizetype len = end - start;
        if (len > 0 && data.at(end - 1) == '\r') --len;
        lines.append(QByteArrayView(data).sliced(start, len));
        start = next;
    }
    return lines;
}

FileError ReadRawLines(const QString& path, QList<QByteArray>& lines)
{
    lines.clear();
    QByteArray data;
    const FileError e = ReadFileBytes(path, data);
    if (e.ok())
        for (const QByteArrayView line : SplitRawLines(data)) lines.append(line.toByteArray());
    return e;
}

bool EncodeTextLines(const QStringList& lines, QByteArray& data)
{
    data.clear();
    // One converter for the file: the first character it cannot write ends the writing.
    QStringEncoder encoder(kCodePage, QStringEncoder::Flag::Stateless);
    if (!encoder.isValid()) return false;
    for (const QString& line : lines) {
        data += encoder.encode(line);
        if (encoder.hasError()) return false;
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
