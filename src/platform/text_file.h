#pragma once

#include "platform/file_error.h"

#include <QString>
#include <QStringList>

// Reads a text file in the Japanese Windows code page. Lines end with CR LF (a lone LF is
// accepted too); a last line without a line end is read as well, and a line end at the very
// end of the file does not start another line. On failure `lines` holds the lines decoded
// before it. The file is open only inside this call.
FileError ReadTextLines(const QString& path, QStringList& lines);

// Writes every line followed by CR LF, atomically where the folder allows a temporary file: on
// failure the old file is untouched and no partial file is left. In a folder that does not, a
// writable file is rewritten in place (every write and the flush checked), and what was written
// before a failure stays; a new file there fails with PermissionDenied.
FileError WriteTextLines(const QString& path, const QStringList& lines);

// Largest file the readers accept; the program's files are a few kilobytes.
constexpr qint64 kMaxTextFileBytes = 16 * 1024 * 1024;
