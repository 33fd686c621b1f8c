#pragma once

#include "platform/file_store.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The page's files, held in memory: the program folder's (the library and help texts built into
// the module), read-only as in a system-wide install, and the user's figures in a folder of their
// own, which the page fills from the browser's IndexedDB at start and every write stores there
// too. A write the browser refuses (storage full, private mode) fails and leaves every file as
// it was. The user's folder, the one folder the load and save dialogs show, holds the program
// folder's files too, read-only, as a program folder the user may not write into would.
class WebFileStore : public FileStore {
public:
    static constexpr std::u16string_view kProgramFolder = u"/program";
    static constexpr std::u16string_view kUserFolder = u"/user";

    // A file as the dialogs list it: its name in its folder, its size in bytes and its time of
    // change in milliseconds since 1970 (UTC).
    struct FileInfo {
        std::u16string name;
        std::size_t size = 0;
        double modified = 0;
    };

    WebFileStore();

    // A user file as the page read it back from IndexedDB, with the time it was written; false
    // (nothing kept) for a path outside the user folder.
    bool AddStoredFile(const std::u16string& path, std::string data, double modified);
    // Forgets the user's files, before the page reads them back again (another tab of the page
    // may have written some meanwhile).
    void ForgetUserFiles();
    // The files of a folder, in no particular order.
    std::vector<FileInfo> FilesIn(std::u16string_view folder) const;
    // The file at path; false when there is none.
    bool Info(std::u16string_view path, FileInfo& info) const;

    FileError Probe(const std::u16string& path) override;
    FileError Read(const std::u16string& path, std::string& data, std::size_t maxBytes) override;
    // Stores a user file in IndexedDB first, then here, so a refusal changes nothing; the
    // program folder refuses every write.
    FileError Write(const std::u16string& path, std::string_view data,
                    bool directWriteFallback) override;

private:
    enum class Folder { None, Program, User };
    struct StoredFile {
        std::string bytes;
        double modified = 0;
    };
    // The folder a file of path is in; None for a folder itself or a path in no folder.
    static Folder FolderOf(std::u16string_view path);
    // The file at path, a program file seen from the user's folder included; null for none.
    const StoredFile* Find(std::u16string_view path) const;

    std::map<std::u16string, StoredFile, std::less<>> files_;
};

// Installs the page's store and names the program folder, once at start-up.
WebFileStore& InstallWebFileStore();
// The page's store, for the features that list its files.
WebFileStore& PageFileStore();
