/*
 * Keeps one folder string for the whole process and joins file names to it. It is empty until
 * SetProgramFolder runs, and a path built then starts at "/".
 */
#include "platform/program_folder.h"

namespace {
std::u16string& Folder()
{
    static std::u16string folder;
    return folder;
}
} // namespace

std::u16string ProgramFolder() { return Folder(); }

void SetProgramFolder(const std::u16string& folder) { Folder() = folder; }

std::u16string AddPathSeparator(const std::u16string& folder)
{
    return !folder.empty() && folder.back() == u'/' ? folder : folder + u'/';
}

std::u16string ProgramFilePath(const std::u16string& name)
{
    return AddPathSeparator(ProgramFolder()) + name;
}
