/*
 * Picks the help file for a button of the viewer, reads it from the program folder and decodes it
 * line by line into text with CR LF ends.
 */
#include "program/help_text.h"

#include "platform/program_folder.h"
#include "platform/text_file.h"

std::u16string HelpFileFor(std::string_view button)
{
    if (button == "cmdUsage") return u"usage.txt";
    if (button == "cmdLearn") return u"learn.txt";
    if (button == "cmdEditCW") return u"edit.txt";
    return {};
}

std::u16string HelpFileText(const std::u16string& name)
{
    const std::u16string path = ProgramFilePath(name);
    std::string data;
    // Any failed read gives this line as the text, so the viewer has something to show without
    // handling an error itself.
    if (!ReadFileBytes(path, data).ok()) return path + u"がありません。";
    return HelpBytesText(data);
}

std::u16string HelpBytesText(std::string_view data)
{
    // A stray byte shows as a replacement character: the file is there and the rest is readable.
    const std::vector<std::string_view> lines = SplitRawLines(data);
    std::u16string text;
    // Room for one character a byte plus the CR LF added to each line, which spares repeated
    // growth.
    text.reserve(data.size() + 2 * lines.size());
    for (const std::string_view line : lines) {
        text += DecodeLineLenient(line);
        text += u"\r\n";
    }
    return text;
}
