#pragma once

#include "platform/file_store.h"

#include <map>
#include <string>
#include <string_view>

// The page's files, held in memory: the program folder's (the library and help texts built into
// the module), read-only as in a system-wide install, and the user's figures in a folder of their
// own, which the page fills from the browser's IndexedDB at start and every write stores there
// too. A write the browser refuses (storage full, private mode) fails and leaves every file as
// it was.
class WebFileStore : public FileStore {
public:
    static constexpr std::u16string_view kProgramFolder = u"/program";
    static constexpr std::u16string_view kUserFolder = u"/user";

    WebFileStore();

    // A user file as the page read it back from IndexedDB; false (nothing kept) for a path
    // outside the user folder.
    bool AddStoredFile(const std::u16string& path, std::string data);

    FileError Probe(const std::u16string& path) override;
    FileError Read(const std::u16string& path, std::string& data, std::size_t maxBytes) override;
    // Stores a user file in IndexedDB first, then here, so a refusal changes nothing; the
    // program folder refuses every write.
    FileError Write(const std::u16string& path, std::string_view data,
                    bool directWriteFallback) override;

private:
    enum class Folder { None, Program, User };
    // The folder a file of path is in; None for a folder itself or a path in no folder.
    static Folder FolderOf(std::u16string_view path);

    std::map<std::u16string, std::string, std::less<>> files_;
};

// Installs the page's store and names the program folder, once at start-up.
WebFileStore& InstallWebFileStore();
