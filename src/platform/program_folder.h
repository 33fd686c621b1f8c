#pragma once

#include <string>

// The folder of the running program, where the library and the help texts are looked up: the
// front end names it at start-up.
std::u16string ProgramFolder();
void SetProgramFolder(const std::u16string& folder);
// The one path join: folder + "/" unless it already ends with one.
std::u16string AddPathSeparator(const std::u16string& folder);
std::u16string ProgramFilePath(const std::u16string& name);
