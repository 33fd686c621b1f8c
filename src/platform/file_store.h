#pragma once

#include "platform/file_error.h"

#include <cstddef>
#include <string>
#include <string_view>

// Where the core's files live: the desktop's file system, or the page's storage. The core reads
// and writes whole files of bytes through the store installed by the front end.
class FileStore {
public:
    virtual ~FileStore() = default;
    // Opens path for reading and closes it again: a missing file and a missing folder told
    // apart; anything but a plain file (a folder, a device) is AccessError.
    virtual FileError Probe(const std::u16string& path) = 0;
    // The whole file; more than maxBytes is BadData, data then empty.
    virtual FileError Read(const std::u16string& path, std::string& data, std::size_t maxBytes) = 0;
    // Writes data atomically: on failure the old file is untouched. directWriteFallback: a
    // folder that refuses the temporary file lets a writable file be rewritten in place.
    virtual FileError Write(const std::u16string& path, std::string_view data,
                            bool directWriteFallback) = 0;
};

// The store the core uses; without one every operation fails with DeviceMissing. Returns the
// store installed before.
FileStore* SetFileStore(FileStore* store);
FileStore* CurrentFileStore();
