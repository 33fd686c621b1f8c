#pragma once

#include "platform/file_store.h"

// The desktop's file system through QFile and QSaveFile: a save writes a temporary file beside
// the old one and renames it over it.
class QtFileStore : public FileStore {
public:
    FileError Probe(const std::u16string& path) override;
    FileError Read(const std::u16string& path, std::string& data, std::size_t maxBytes) override;
    FileError Write(const std::u16string& path, std::string_view data,
                    bool directWriteFallback) override;
};

// Installs the desktop's store and names the program's own folder, once at start-up (and by
// the tests' main).
void InstallDesktopPlatform();
