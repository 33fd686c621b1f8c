# Runs in CPack's staging area before the package is made: strips the program and its modules as
# Debian's own packages are stripped, without the compiler's .comment and .note notes.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/lib/tessaro/tessaro")
file(GLOB_RECURSE modules "${CPACK_TEMPORARY_DIRECTORY}/*/lib/tessaro/modules/*.so")
foreach(p IN LISTS programs modules)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded "${p}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT programs OR NOT modules)
    message(FATAL_ERROR "strip.cmake: no program or no module in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
