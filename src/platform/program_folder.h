#pragma once

#include <QString>

// The folder of the running program, where the library and the help texts are looked up.
QString ProgramFolder();
// Test seam: an empty folder restores the real one.
void SetProgramFolder(const QString& folder);

// The one path join: folder + "/" unless it already ends with one.
QString AddPathSeparator(const QString& folder);
QString ProgramFilePath(const QString& name);
