#pragma once

#include "platform/file_error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

// Reads a file's lines as bytes, without their line ends. Lines end with CR LF (a lone LF is
// accepted too); a last line without a line end is read as well, a lone CR at the very end of
// the file ends the last line as CR LF would, and a line end at the very end of the file does
// not start another line. The file is open only inside this call.
FileError ReadRawLines(const QString& path, QList<QByteArray>& lines);
// Reads a whole file of at most kMaxTextFileBytes; the file is open only inside this call.
FileError ReadFileBytes(const QString& path, QByteArray& data);
// Splits a file's bytes into lines as ReadRawLines does, as views into data.
QList<QByteArrayView> SplitRawLines(const QByteArray& data);

// Decodes one line of the Japanese Windows code page; false when a byte of it is not valid there.
bool DecodeLine(const QByteArray& bytes, QString& out);
// Decodes one line, putting a replacement character where a byte is not valid.
QString DecodeLineLenient(const QByteArray& bytes);

// The same for the lines of one file, with one converter while the lines decode: opening one
// costs more than a line.
class LineDecoder {
public:
    bool Decode(QByteArrayView bytes, QString& out);
    QString DecodeLenient(QByteArrayView bytes);

private:
    std::optional<QStringDecoder> decoder_;
};

// Writes every line followed by CR LF, atomically where the folder allows a temporary file: on
// failure the old file is untouched and no partial file is left. In a folder that does not, a
// writable file is rewritten in place (every write and the flush checked), and what was written
// before a failure stays; a new file there fails with PermissionDenied.
FileError WriteTextLines(const QString& path, const QStringList& lines);
// The bytes WriteTextLines writes; false when a line has a character the code page lacks.
bool EncodeTextLines(const QStringList& lines, QByteArray& data);
// Writes data as it is, atomically; directWriteFallback as WriteTextLines does, else a folder
// that refuses the temporary file refuses the write.
FileError WriteFileBytes(const QString& path, const QByteArray& data, bool directWriteFallback);

// Largest file the readers accept; the program's files are a few kilobytes.
constexpr qint64 kMaxTextFileBytes = 16 * 1024 * 1024;
