#pragma once

#include <string>
#include <string_view>

// The help viewer's texts, apart from its widgets.

// The help file of the program folder a button of the viewer shows: cmdUsage usage.txt (also
// what the viewer shows as it is first opened), cmdLearn learn.txt, cmdEditCW edit.txt; "" for
// any other name.
std::u16string HelpFileFor(std::string_view button);
// The text of a help file of the program folder, every line followed by CR LF; a file that cannot
// be read gives the line path + "がありません。".
std::u16string HelpFileText(const std::u16string& name);
// The text of a help file's bytes; a byte the code page lacks shows as a replacement character.
std::u16string HelpBytesText(std::string_view data);
