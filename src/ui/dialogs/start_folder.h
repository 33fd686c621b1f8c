#pragma once

#include <QString>

#include <functional>

// Whether this process may create files in a folder.
using FolderWritableProbe = std::function<bool(const QString& folder)>;

// Where both file dialogs start: the program folder while the user may write there; otherwise
// (a system-wide install) the user's figure folder "Tessaro" in the documents folder, created
// here when missing. When that cannot be created either, the program folder.
QString DialogStartFolder();

// The rule over its inputs: programFolder when writable says so, else documentsFolder/Tessaro,
// created when missing, else programFolder.
QString DialogStartFolderFor(const QString& programFolder, const QString& documentsFolder,
                             const FolderWritableProbe& writable);

// Test seam: replaces the probe DialogStartFolder asks; an empty one restores the real one.
void SetFolderWritableProbe(FolderWritableProbe probe);
