/*
 * Forms the paths of figure files, filters file names by pattern, and guards a save against
 * overwriting unasked. Loading and saving join folder and name in the same way, so a name typed
 * without an extension leads to the same file in both. The file details text is formed from values
 * the caller passes in.
 */
#include "program/figure_files.h"

#include "model/figure_file.h"
#include "model/file_access.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "text/string_ops.h"

std::u16string WithFigureExtension(const std::u16string& name)
{
    // A dot in a folder part ("../escaped") says nothing about the file's extension.
    const std::size_t slash = name.rfind(u'/');
    // The search for a dot starts after the last slash: "a.b/kite" is searched from index 4, has
    // no dot there and becomes "a.b/kite.usd".
    const std::size_t fileStart = slash == std::u16string::npos ? 0 : slash + 1;
    return name.find(u'.', fileStart) != std::u16string::npos ? name : name + u".usd";
}

std::u16string LoadPathFor(const std::u16string& folder, const std::u16string& name)
{
    if (name.empty()) return {};
    return AddPathSeparator(folder) + WithFigureExtension(name);
}

const std::vector<std::u16string>& FigureFilePatterns()
{
    static const std::vector<std::u16string> patterns{u"*.usd", u"*.dat"};
    return patterns;
}

namespace {

// Folds A to Z alone; other letters, full-width ones too, must match exactly.
char16_t FoldedAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

bool SameCaseAside(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldedAscii(a[i]) != FoldedAscii(b[i])) return false;
    return true;
}

} // namespace

bool MatchesFilePattern(std::u16string_view name, std::u16string_view pattern)
{
    // A pattern without a leading star has to match the whole name.
    if (!StartsWith(pattern, u"*")) return SameCaseAside(name, pattern);
    const std::u16string_view ending = pattern.substr(1);
    // The length test comes first, since the subtraction would wrap for a name shorter than the
    // ending. "KITE.USD" against "*.usd" compares from 8 - 4 = 4, which is ".USD".
    return name.size() >= ending.size() &&
           SameCaseAside(name.substr(name.size() - ending.size()), ending);
}

int16_t SaveFigure(const std::u16string& folder, const std::u16string& name)
{
    if (name.empty()) return 0;
    const std::u16string path = AddPathSeparator(folder) + WithFigureExtension(name);
    // 1 asks before overwriting, 0 goes straight to the write, and any other result is reported as
    // an error.
    switch (CheckFileAccess(path)) {
    case 1:
        switch (ShowMessage(path + u"\n同名のファイルがあります。\n上書きしてもいいですか", u"確認",
                            MsgButtons::YesNoCancel, MsgIcon::None)) {
        case MsgAnswer::Yes: break;
        case MsgAnswer::No: return 2;
        default: return 0;
        }
        break;
    case 0: break;
    default: ShowMessage(u"書き込みエラーです"); return 0;
    }
    // A failed write returns 0, the same value as a cancelled save.
    return WriteFigureFile(path) ? 1 : 0;
}

namespace {

std::u16string TwoDigits(int v)
{
    // Keeps the last two digits and pads to two: 2005 gives "05", 12 gives "12".
    const std::u16string d = DecimalText(v % 100);
    return d.size() < 2 ? u"0" + d : d;
}

} // namespace

std::u16string FileDetailsText(const FileTime& t, long long size)
{
    return TwoDigits(t.year) + u"/" + TwoDigits(t.month) + u"/" + TwoDigits(t.day) + u" " +
           TwoDigits(t.hour) + u":" + TwoDigits(t.minute) + u":" + TwoDigits(t.second) + u"  " +
           DecimalText(size) + u"ﾊﾞｲﾄ";
}
