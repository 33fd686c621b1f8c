/*
 * Holds the installed store as a plain pointer, never deleted here, so it must outlive its use.
 */
#include "platform/file_store.h"

namespace {
FileStore*& Installed()
{
    static FileStore* store = nullptr;
    return store;
}
} // namespace

FileStore* SetFileStore(FileStore* store)
{
    FileStore* before = Installed();
    Installed() = store;
    return before;
}

FileStore* CurrentFileStore() { return Installed(); }
