#pragma once

#include <cstddef>
#include <string_view>

// A file of the program folder (the figure library and the help texts), built into the module
// from data/ (the generated program_files.cpp), so that the page fetches nothing else; modified is
// the data file's time of change, in seconds since 1970 (UTC), as an installed copy keeps it.
struct ProgramFile {
    std::string_view name;
    std::string_view bytes;
    long long modified;
};

extern const ProgramFile kProgramFiles[];
extern const std::size_t kProgramFileCount;
