# Writes OUT, a C++ source holding the files FILES (a list with "," between) of DATA_DIR as
# bytes, with their times of change: the program folder built into the browser's module
# (program_files.h).
string(REPLACE "," ";" files "${FILES}")
set(arrays "")
set(rows "")
set(i 0)
foreach(f IN LISTS files)
    file(READ "${DATA_DIR}/${f}" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(APPEND arrays "const char kFile${i}[] = {${bytes} 0};\n")
    file(TIMESTAMP "${DATA_DIR}/${f}" modified "%s" UTC)
    string(APPEND rows "    {\"${f}\", {kFile${i}, ${size}}, ${modified}},\n")
    math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from data/ by src/web/embed_files.cmake.
#include \"web/program_files.h\"

namespace {
${arrays}} // namespace

const ProgramFile kProgramFiles[] = {
${rows}};
const std::size_t kProgramFileCount = ${i};
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
