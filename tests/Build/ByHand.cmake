# Builds the example program with the line that its own comment gives, from the project's folder, with the library
# of this build in place of the release preset's, and runs it on a sample.
# cmake -DSOURCE=dir -DWORK=dir -DCOMPILER=path -DLIBRARY=file -P ByHand.cmake

file(STRINGS ${SOURCE}/examples/ListScene.cpp lines REGEX "^//[ ]+g[+][+] ")
list(LENGTH lines count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "examples/ListScene.cpp gives ${count} lines to build it by hand, where it should give one")
endif()
string(REGEX REPLACE "^//[ ]+" "" line "${lines}")
separate_arguments(command UNIX_COMMAND "${line}")
list(FIND command build/release/lib/libyrt.a library)
list(FIND command -o output)
if(library LESS 0 OR output LESS 0)
    message(FATAL_ERROR "The line names no build/release/lib/libyrt.a or no -o: ${line}")
endif()
list(TRANSFORM command REPLACE "^g[+][+]$" "${COMPILER}" AT 0)
list(REMOVE_AT command ${library})
list(INSERT command ${library} ${LIBRARY})
math(EXPR output "${output} + 1")
file(MAKE_DIRECTORY ${WORK})
list(TRANSFORM command PREPEND ${WORK}/ AT ${output})
list(GET command ${output} program)

execute_process(COMMAND ${command} WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE failed ERROR_VARIABLE err)
if(failed)
    message(FATAL_ERROR "${line}\nfailed:\n${err}")
endif()
execute_process(COMMAND ${program} tests/YRT/Samples/Animation.yrt WORKING_DIRECTORY ${SOURCE}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed OR NOT out MATCHES "\nBONE hip at 0 0 0\n.*A take of [0-9]+ frames at 30 a second\n$")
    message(FATAL_ERROR "The program built by hand ran with result ${failed}:\n${out}${err}")
endif()
