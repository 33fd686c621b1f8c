/*
 * Keeps file contents in a map and swaps itself in as the global file store. Stores that overlap
 * in life must be destroyed in reverse order of creation, as each destructor puts back the store
 * it replaced.
 */
#include "support/memory_store.h"

MemoryStore::MemoryStore() : before_(SetFileStore(this)) {}

MemoryStore::~MemoryStore() { SetFileStore(before_); }

FileError MemoryStore::Probe(const std::u16string& path)
{
    return MakeFileError(files.count(path) ? FileErrorKind::None : FileErrorKind::FileMissing);
}

FileError MemoryStore::Read(const std::u16string& path, std::string& data, std::size_t maxBytes)
{
    const auto it = files.find(path);
    if (it == files.end()) return MakeFileError(FileErrorKind::FileMissing);
    // A file of exactly maxBytes still passes; a refused one leaves data untouched.
    if (it->second.size() > maxBytes) return MakeFileError(FileErrorKind::BadData);
    data = it->second;
    return {};
}

FileError MemoryStore::Write(const std::u16string& path, std::string_view data, bool)
{
    files[path] = std::string(data);
    return {};
}
