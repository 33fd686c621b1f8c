#pragma once

#include "platform/file_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads a file's lines as bytes, without their line ends. Lines end with CR LF (a lone LF is
// accepted too); a last line without a line end is read as well, a lone CR at the very end of
// the file ends the last line as CR LF would, and a line end at the very end of the file does
// not start another line. The file is open only inside this call.
FileError ReadRawLines(const std::u16string& path, std::vector<std::string>& lines);
// Reads a whole file of at most kMaxTextFileBytes through the file store; the file is open only
// inside this call.
FileError ReadFileBytes(const std::u16string& path, std::string& data);
// Splits a file's bytes into lines as ReadRawLines does, as views into data.
std::vector<std::string_view> SplitRawLines(std::string_view data);
// Decodes one line of the Japanese Windows code page; false when a byte of it is not valid there.
bool DecodeLine(std::string_view bytes, std::u16string& out);
// Decodes one line, putting a replacement character where a byte is not valid.
std::u16string DecodeLineLenient(std::string_view bytes);
// Writes every line followed by CR LF, atomically where the folder allows a temporary file: on
// failure the old file is untouched and no partial file is left. In a folder that does not, a
// writable file is rewritten in place (every write and the flush checked), and what was written
// before a failure stays; a new file there fails with PermissionDenied.
FileError WriteTextLines(const std::u16string& path, const std::vector<std::u16string>& lines);
// The bytes WriteTextLines writes; false when a line has a character the code page lacks.
bool EncodeTextLines(const std::vector<std::u16string>& lines, std::string& data);
// Writes data as it is, atomically; directWriteFallback as WriteTextLines does, else a folder
// that refuses the temporary file refuses the write.
FileError WriteFileBytes(const std::u16string& path, std::string_view data,
                         bool directWriteFallback);
// Largest file the readers accept; the program's files are a few kilobytes.
constexpr std::size_t kMaxTextFileBytes = 16 * 1024 * 1024;
