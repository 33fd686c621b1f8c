# The em++ build: programs run under node, which the toolchain sets as the emulator of ctest.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "em++ builds run under node, and no node was found (scripts/install-deps installs it)")
endif()

# emcmake asks node for wasm threads by a flag node 20 refuses; the core's programs use no threads.
list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)

# em++'s optimiser runs on node and needs Debian's acorn, which a node from another source does
# not look for.
if(EXISTS /usr/share/nodejs/acorn)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

# A program node runs as a command: one file, compiled before main, the host's files read and
# written directly, the host's environment, and stdout flushed and the exit code kept when main
# returns.
function(tessaro_node_program target)
    set(env_js ${PROJECT_SOURCE_DIR}/cmake/node_env.js)
    target_link_options(${target} PRIVATE
        -sENVIRONMENT=node -sSINGLE_FILE=1 -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1
        -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 --pre-js ${env_js})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${env_js})
endfunction()
