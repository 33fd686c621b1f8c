/*
 * Keeps the page's files in one map keyed by full path, the built-in ones under the program folder
 * and the user's under their own. The constructor fills in the former, and AddStoredFile brings
 * back the latter. Lookups go through Find, which falls back from the user's folder to the
 * program's, so Read, Info and Probe agree on what exists. Write is the one path that reaches the
 * browser's storage, and it changes the map after that storage has accepted the bytes.
 */
#include "web/web_file_store.h"

#include "platform/program_folder.h"
#include "text/string_ops.h"
#include "web/program_files.h"

#include <chrono>
#include <emscripten/emscripten.h>
#include <iterator>

// Stores a user file through the page's IndexedDB module: 0 stored, 1 the browser's storage is
// full, 2 the page has no storage (private mode, storage refused), 3 any other failure.
// clang-format off
EM_ASYNC_JS(int, tessaro_persist_file,
            (const char* path, const char* data, int size, double modified), {
    const persist = Module["persistUserFile"];
    if (!persist) return 2;
    try {
        // slice copies the bytes out of the module's memory before the wait begins, so persist
        // works on an array of its own.
        await persist(UTF8ToString(path), HEAPU8.slice(data, data + size), modified);
        return 0;
    } catch (e) {
        const name = e && e.name;
        if (name === "QuotaExceededError") return 1;
        if (name === "SecurityError" || name === "InvalidStateError" || name === "NotAllowedError")
            return 2;
        return 3;
    }
});
// clang-format on

namespace {

// Turns the codes of tessaro_persist_file into file errors; 3 falls to the default, and 0 gives
// the empty error that Write tests with ok().
FileError PersistRefusal(int code)
{
    switch (code) {
    case 0: return {};
    case 1: return MakeFileError(FileErrorKind::DiskFull);
    case 2: return MakeFileError(FileErrorKind::PermissionDenied);
    default: return MakeFileError(FileErrorKind::DeviceIO);
    }
}

// The file name of a path right inside folder ("/user/kite.usd" in "/user"); empty otherwise.
std::u16string_view NameIn(std::u16string_view path, std::u16string_view folder)
{
    // For "/user", the path "/user/" is too short to hold a name, and "/users/a" fails because the
    // character after the folder is not a slash.
    if (path.size() <= folder.size() + 1 || !StartsWith(path, folder) ||
        path[folder.size()] != u'/')
        return {};
    const std::u16string_view name = path.substr(folder.size() + 1);
    // A deeper path such as "/user/a/b" leaves "a/b" and counts as no name, so folders do not
    // nest.
    return Contains(name, u'/') ? std::u16string_view() : name;
}

bool IsFolder(std::u16string_view path)
{
    // Matches a folder with or without its trailing slash, the paths for which FolderOf answers
    // None.
    for (const std::u16string_view folder :
         {WebFileStore::kProgramFolder, WebFileStore::kUserFolder})
        if (path == folder || path == std::u16string(folder) + u'/') return true;
    return false;
}

std::u16string PathIn(std::u16string_view folder, std::u16string_view name)
{
    return AddPathSeparator(std::u16string(folder)) + std::u16string(name);
}

double Now()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

WebFileStore::WebFileStore()
{
    for (std::size_t i = 0; i < kProgramFileCount; ++i) {
        const ProgramFile& f = kProgramFiles[i];
        // The built-in times are in seconds and the map keeps milliseconds, so 2 becomes 2000.
        files_[PathIn(kProgramFolder, FromUtf8(f.name))] = {std::string(f.bytes),
                                                            1000.0 * f.modified};
    }
}

WebFileStore::Folder WebFileStore::FolderOf(std::u16string_view path)
{
    if (!NameIn(path, kProgramFolder).empty()) return Folder::Program;
    if (!NameIn(path, kUserFolder).empty()) return Folder::User;
    return Folder::None;
}

const WebFileStore::StoredFile* WebFileStore::Find(std::u16string_view path) const
{
    // The user's own entry wins. Without one, "/user/kite.usd" is looked up again as
    // "/program/kite.usd". The pointer returned points into the map and holds until that entry is
    // erased.
    if (const auto it = files_.find(path); it != files_.end()) return &it->second;
    if (FolderOf(path) != Folder::User) return nullptr;
    const auto it = files_.find(PathIn(kProgramFolder, NameIn(path, kUserFolder)));
    return it == files_.end() ? nullptr : &it->second;
}

bool WebFileStore::AddStoredFile(const std::u16string& path, std::string data, double modified)
{
    if (FolderOf(path) != Folder::User) return false;
    // Replaces an entry already at this path, and does not write back to the browser's storage,
    // where the page got the bytes.
    files_[path] = {std::move(data), modified};
    return true;
}

void WebFileStore::ForgetUserFiles()
{
    // erase returns the iterator after the removed entry, which keeps the loop valid while it
    // deletes.
    for (auto it = files_.begin(); it != files_.end();)
        it = FolderOf(it->first) == Folder::User ? files_.erase(it) : std::next(it);
}

std::vector<WebFileStore::FileInfo> WebFileStore::FilesIn(std::u16string_view folder) const
{
    std::vector<FileInfo> files;
    // Keys are views into the paths held by files_, so nothing may change that map before the
    // names are copied out below. emplace keeps the first entry of a name; for a folder other than
    // the user's, the second pass therefore adds nothing.
    std::map<std::u16string_view, const StoredFile*> shown;
    // The user's own files first, so that a program file of the same name stays hidden.
    for (const std::u16string_view f : {folder, folder == kUserFolder ? kProgramFolder : folder})
        for (const auto& [path, file] : files_) {
            const std::u16string_view name = NameIn(path, f);
            if (!name.empty()) shown.emplace(name, &file);
        }
    for (const auto& [name, file] : shown)
        files.push_back({std::u16string(name), file->bytes.size(), file->modified});
    return files;
}

bool WebFileStore::Info(std::u16string_view path, FileInfo& info) const
{
    const StoredFile* file = Find(path);
    if (!file) return false;
    // A slash is certain here, since every path Find accepts lies inside one of the two folders.
    const std::size_t slash = path.rfind(u'/');
    info = {std::u16string(path.substr(slash + 1)), file->bytes.size(), file->modified};
    return true;
}

FileError WebFileStore::Probe(const std::u16string& path)
{
    if (Find(path)) return {};
    // Tested before FolderOf, whose None for a folder itself would otherwise report an existing
    // folder as missing.
    if (IsFolder(path)) return MakeFileError(FileErrorKind::AccessError);
    return MakeFileError(FolderOf(path) == Folder::None ? FileErrorKind::FolderMissing
                                                        : FileErrorKind::FileMissing);
}

FileError WebFileStore::Read(const std::u16string& path, std::string& data, std::size_t maxBytes)
{
    const StoredFile* file = Find(path);
    // Find has just failed, so Probe cannot return success here and supplies the reason instead.
    if (!file) return Probe(path);
    // A file of exactly maxBytes is still read; on a refusal data is left untouched.
    if (file->bytes.size() > maxBytes) return MakeFileError(FileErrorKind::BadData);
    data = file->bytes;
    return {};
}

FileError WebFileStore::Write(const std::u16string& path, std::string_view data, bool)
{
    switch (FolderOf(path)) {
    case Folder::None:
        return MakeFileError(IsFolder(path) ? FileErrorKind::AccessError
                                            : FileErrorKind::FolderMissing);
    case Folder::Program: return MakeFileError(FileErrorKind::PermissionDenied);
    case Folder::User: break;
    }
    // The library seen from the user's folder stays read-only.
    if (!files_.count(path) && Find(path)) return MakeFileError(FileErrorKind::PermissionDenied);
    FileError injected;
    if (TakeInjectedFailure(path, injected)) return injected;
    // Taken once, so the stored copy and the one in memory carry the same time.
    const double modified = Now();
    // Waits for the browser, so it must run inside an async entry point. The temporary string from
    // ToUtf8 lives until the whole statement ends, which keeps its pointer valid through the wait.
    const FileError stored = PersistRefusal(tessaro_persist_file(
        ToUtf8(path).c_str(), data.data(), static_cast<int>(data.size()), modified));
    if (!stored.ok()) return stored;
    files_[path] = {std::string(data), modified};
    return {};
}

WebFileStore& PageFileStore()
{
    static WebFileStore store;
    return store;
}

WebFileStore& InstallWebFileStore()
{
    // The same object PageFileStore returns, so listings and the core's reads and writes share one
    // map.
    WebFileStore& store = PageFileStore();
    SetFileStore(&store);
    SetProgramFolder(std::u16string(WebFileStore::kProgramFolder));
    return store;
}
