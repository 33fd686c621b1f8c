#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

constexpr int MAXZUKEI = 20;

// Base name (without ".dat") of library figure i; entry i belongs to entry i of the figure list.
extern std::array<std::u16string, MAXZUKEI> gZukeiFile;

// Reads "index.dat" of the program folder: each record's title goes to addTitle, its base name
// to gZukeiFile; at most 20 records. A missing or unreadable index shows the file-missing
// message; the entries read before the failure stay.
void LoadFigureIndex(const std::function<void(const std::u16string& title)>& addTitle);
// The same over the index's bytes, without a message: false when a line is not valid Shift-JIS
// (the records before it are kept).
bool ReadFigureIndexBytes(std::string_view data,
                          const std::function<void(const std::u16string& title)>& addTitle);

// Splits one record into its two fields: blanks before a field are skipped, a field may be
// quoted and then contain commas. Missing fields are empty.
void SplitIndexRecord(std::u16string_view record, std::u16string& title, std::u16string& baseName);

// Reads the library figure of the list entry selectedIndex (-1: none selected, which shows the
// file-missing message with an empty path). Returns the reader's success.
bool LoadSelectedFigure(int selectedIndex);
