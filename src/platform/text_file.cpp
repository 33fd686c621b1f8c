/*
 * Moves text between files and memory: bytes come from the current FileStore, are cut into lines,
 * and go back as Shift_JIS with CR LF. ReadRawLines builds on ReadFileBytes and SplitRawLines,
 * WriteTextLines on EncodeTextLines and WriteFileBytes. Decoding is a separate step, since the
 * readers hand out undecoded bytes.
 */
#include "platform/text_file.h"

#include "platform/file_store.h"
#include "text/shift_jis.h"

bool DecodeLine(std::string_view bytes, std::u16string& out) { return DecodeShiftJis(bytes, out); }

std::u16string DecodeLineLenient(std::string_view bytes) { return DecodeShiftJisLenient(bytes); }

FileError ReadFileBytes(const std::u16string& path, std::string& data)
{
    data.clear();
    FileError injected;
    // An injected failure is returned before the store is looked up, so it takes effect even when
    // no store is set.
    if (TakeInjectedFailure(path, injected)) return injected;
    FileStore* store = CurrentFileStore();
    if (!store) return MakeFileError(FileErrorKind::DeviceMissing);
    const FileError e = store->Read(path, data, kMaxTextFileBytes);
    // Whatever a failed read left behind is dropped, so an error comes with empty data.
    if (!e.ok()) data.clear();
    return e;
}

std::vector<std::string_view> SplitRawLines(std::string_view data)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? data.size() : end + 1;
        if (end == std::string_view::npos) end = data.size();
        std::size_t len = end - start;
        // An empty line has no byte of its own to test: data[end - 1] would be the previous line's
        // LF or lie before the data. "a\r\n\nb" gives "a", "" and "b".
        if (len > 0 && data[end - 1] == '\r') --len;
        lines.push_back(data.substr(start, len));
        start = next;
    }
    return lines;
}

FileError ReadRawLines(const std::u16string& path, std::vector<std::string>& lines)
{
    lines.clear();
    std::string data;
    const FileError e = ReadFileBytes(path, data);
    // The views point into the local data, so each line is copied before data goes.
    if (e.ok())
        for (const std::string_view line : SplitRawLines(data)) lines.emplace_back(line);
    return e;
}

bool EncodeTextLines(const std::vector<std::u16string>& lines, std::string& data)
{
    data.clear();
    std::string bytes;
    // The first character the code page cannot write ends the writing.
    for (const std::u16string& line : lines) {
        if (!EncodeShiftJis(line, bytes)) return false;
        data += bytes;
        data += "\r\n";
    }
    return true;
}

FileError WriteTextLines(const std::u16string& path, const std::vector<std::u16string>& lines)
{
    std::string data;
    // The whole text is encoded before the store is asked to write, so an unwritable character
    // gives BadData and leaves the file alone.
    if (!EncodeTextLines(lines, data)) return MakeFileError(FileErrorKind::BadData);
    return WriteFileBytes(path, data, true);
}

FileError WriteFileBytes(const std::u16string& path, std::string_view data,
                         bool directWriteFallback)
{
    FileStore* store = CurrentFileStore();
    if (!store) return MakeFileError(FileErrorKind::DeviceMissing);
    return store->Write(path, data, directWriteFallback);
}
