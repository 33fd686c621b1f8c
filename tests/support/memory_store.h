#pragma once

#include "platform/file_store.h"

#include <map>
#include <string>

// Files held in memory, installed as the core's file store for the life of the object: the core
// tests read and write through the same seam as the front ends.
class MemoryStore : public FileStore {
public:
    MemoryStore();
    ~MemoryStore() override;

    FileError Probe(const std::u16string& path) override;
    FileError Read(const std::u16string& path, std::string& data, std::size_t maxBytes) override;
    FileError Write(const std::u16string& path, std::string_view data,
                    bool directWriteFallback) override;

    std::map<std::u16string, std::string> files;

private:
    FileStore* before_;
};
