/*
 * Turns the index of the figure library into list titles and file names, and loads the figure
 * picked from that list. The index bytes are split into lines, decoded and cut into two fields;
 * the title goes to the caller's callback and the base name into gZukeiFile under the same running
 * number. LoadSelectedFigure relies on that shared numbering, so the index has to be read before a
 * figure is selected.
 */
#include "model/figure_index.h"

#include "model/figure_file.h"
#include "model/file_access.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "text/string_ops.h"

std::array<std::u16string, MAXZUKEI> gZukeiFile;

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Reads one field starting at pos; pos ends after the field's comma (or at the end). Only
// half-width blanks and tabs are trimmed: a full-width blank belongs to a Japanese title.
std::u16string ReadField(std::u16string_view s, std::size_t& pos)
{
    constexpr auto npos = std::u16string_view::npos;
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    if (pos < s.size() && s[pos] == u'"') {
        ++pos;
        const std::size_t close = s.find(u'"', pos);
        // Without a closing quote the field takes the rest of the record, commas included, and the
        // next field comes out empty.
        const std::size_t end = close == npos ? s.size() : close;
        std::u16string field(s.substr(pos, end - pos));
        pos = close == npos ? s.size() : close + 1;
        // Anything between the closing quote and the next comma is dropped: "A,B"x,fig1 gives A,B
        // and then fig1.
        const std::size_t comma = s.find(u',', pos);
        pos = comma == npos ? s.size() : comma + 1;
        return field;
    }
    const std::size_t comma = s.find(u',', pos);
    const std::size_t end = comma == npos ? s.size() : comma;
    std::u16string field(TrimBlanks(s.substr(pos, end - pos)));
    pos = comma == npos ? s.size() : comma + 1;
    return field;
}

} // namespace

void SplitIndexRecord(std::u16string_view record, std::u16string& title, std::u16string& baseName)
{
    std::size_t pos = 0;
    title = ReadField(record, pos);
    baseName = ReadField(record, pos);
}

void LoadFigureIndex(const std::function<void(const std::u16string& title)>& addTitle)
{
    const std::u16string path = ProgramFilePath(u"index.dat");
    std::string data;
    const FileError e = ReadFileBytes(path, data);
    if (!e.ok() || !ReadFigureIndexBytes(data, addTitle)) ShowFileMissing(path);
}

bool ReadFigureIndexBytes(std::string_view data,
                          const std::function<void(const std::u16string& title)>& addTitle)
{
    int i = 0;
    // Records beyond the twentieth are not decoded, so their bytes do not matter.
    for (const std::string_view bytes : SplitRawLines(data)) {
        if (i >= MAXZUKEI) break;
        std::u16string line;
        if (!DecodeLine(bytes, line)) return false;
        // A blank line does not advance i, so it uses up no slot and titles and base names stay
        // paired.
        if (TrimBlanks(line).empty()) continue;
        std::u16string title, base;
        SplitIndexRecord(line, title, base);
        addTitle(title);
        gZukeiFile[i] = base;
        ++i;
    }
    return true;
}

bool LoadSelectedFigure(int selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= MAXZUKEI) {
        ShowFileMissing(std::u16string());
        return false;
    }
    return ReadFigureFile(ProgramFilePath(gZukeiFile[selectedIndex] + u".dat"));
}
