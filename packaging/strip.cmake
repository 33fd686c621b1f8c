# Runs in CPack's staging area before the package is made: strips the program as Debian's own
# packages are stripped, without the compiler's .comment and .note notes.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/lib/tessaro/tessaro")
foreach(p IN LISTS programs)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded "${p}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT programs)
    message(FATAL_ERROR "strip.cmake: no program in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
