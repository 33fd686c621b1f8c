#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The load and save dialogs' rules, apart from their widgets and their file system.

// A name whose file name (the part after its last "/") has no "." gets ".usd"; any other name
// is used exactly as typed.
std::u16string WithFigureExtension(const std::u16string& name);
// The load result: "" for an empty name, else folder joined with the name (and extension).
std::u16string LoadPathFor(const std::u16string& folder, const std::u16string& name);

// The pattern list of both dialogs, "*.usd" (the figure files, which the file list shows first)
// and "*.dat" (the library's).
const std::vector<std::u16string>& FigureFilePatterns();
// A file name matches a pattern of that list by its ending, case aside, as the desktop's file
// list filters ("KITE.USD" is a "*.usd").
bool MatchesFilePattern(std::u16string_view name, std::u16string_view pattern);

// The save dialog's ＯＫ. 1 = written, 0 = nothing written and the dialog closes,
// 2 = the user refused to overwrite and wants to type another name.
int16_t SaveFigure(const std::u16string& folder, const std::u16string& name);

// A file's time of change as the dialogs show it, in local time.
struct FileTime {
    int year = 0; // four digits
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
// "yy/mm/dd hh:mm:ss  <size>ﾊﾞｲﾄ".
std::u16string FileDetailsText(const FileTime& modified, long long size);
