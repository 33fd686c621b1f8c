#include "web/web_file_store.h"

#include "platform/program_folder.h"
#include "text/string_ops.h"
#include "web/program_files.h"

#include <emscripten/emscripten.h>

// Stores a user file through the page's IndexedDB module: 0 stored, 1 the browser's storage is
// full, 2 the page has no storage (private mode, storage refused), 3 any other failure.
// clang-format off
EM_ASYNC_JS(int, tessaro_persist_file, (const char* path, const char* data, int size), {
    const persist = Module["persistUserFile"];
    if (!persist) return 2;
    try {
        await persist(UTF8ToString(path), HEAPU8.slice(data, data + size));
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
    if (path.size() <= folder.size() + 1 || !StartsWith(path, folder) ||
        path[folder.size()] != u'/')
        return {};
    const std::u16string_view name = path.substr(folder.size() + 1);
    return Contains(name, u'/') ? std::u16string_view() : name;
}

bool IsFolder(std::u16string_view path)
{
    for (const std::u16string_view folder :
         {WebFileStore::kProgramFolder, WebFileStore::kUserFolder})
        if (path == folder || path == std::u16string(folder) + u'/') return true;
    return false;
}

} // namespace

WebFileStore::WebFileStore()
{
    for (std::size_t i = 0; i < kProgramFileCount; ++i) {
        const ProgramFile& f = kProgramFiles[i];
        files_[AddPathSeparator(std::u16string(kProgramFolder)) + FromUtf8(f.name)] =
            std::string(f.bytes);
    }
}

WebFileStore::Folder WebFileStore::FolderOf(std::u16string_view path)
{
    if (!NameIn(path, kProgramFolder).empty()) return Folder::Program;
    if (!NameIn(path, kUserFolder).empty()) return Folder::User;
    return Folder::None;
}

bool WebFileStore::AddStoredFile(const std::u16string& path, std::string data)
{
    if (FolderOf(path) != Folder::User) return false;
    files_[path] = std::move(data);
    return true;
}

FileError WebFileStore::Probe(const std::u16string& path)
{
    if (files_.count(path)) return {};
    if (IsFolder(path)) return MakeFileError(FileErrorKind::AccessError);
    return MakeFileError(FolderOf(path) == Folder::None ? FileErrorKind::FolderMissing
                                                        : FileErrorKind::FileMissing);
}

FileError WebFileStore::Read(const std::u16string& path, std::string& data, std::size_t maxBytes)
{
    const auto it = files_.find(path);
    if (it == files_.end()) return Probe(path);
    if (it->second.size() > maxBytes) return MakeFileError(FileErrorKind::BadData);
    data = it->second;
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
    FileError injected;
    if (TakeInjectedFailure(path, injected)) return injected;
    const FileError stored = PersistRefusal(
        tessaro_persist_file(ToUtf8(path).c_str(), data.data(), static_cast<int>(data.size())));
    if (!stored.ok()) return stored;
    files_[path] = std::string(data);
    return {};
}

WebFileStore& InstallWebFileStore()
{
    static WebFileStore store;
    SetFileStore(&store);
    SetProgramFolder(std::u16string(WebFileStore::kProgramFolder));
    return store;
}
