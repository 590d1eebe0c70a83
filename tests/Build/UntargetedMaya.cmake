# Configures the project against made-up devkits of several API versions, with MAYA_LOCATION in the
# environment only, and checks what configuration says. cmake -DSOURCE=dir -DWORK=dir -P UntargetedMaya.cmake

set(cases
    "201600|The Maya in DEVKIT has API version 201600, which no plug-in targets: sceneout and scenein"
    "200800|has API version 200800, which no plug-in targets"
    "201000|Building the plug-ins against Maya API 201000 in DEVKIT")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 api)
    list(GET case 1 expected)
    set(devkit ${WORK}/maya-${api})
    file(REMOVE_RECURSE ${devkit} ${WORK}/build-${api})
    file(WRITE ${devkit}/include/maya/MTypes.h "#pragma once\n#define MAYA_API_VERSION ${api}\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env MAYA_LOCATION=${devkit}
            ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build-${api} -DYRT_BUILD_TESTS=OFF
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
    # CMake wraps the lines of its messages.
    string(REPLACE " " "[ \n]+" pattern "${expected}")
    string(REPLACE "DEVKIT" "${devkit}" pattern "${pattern}")
    if(NOT "${out}${err}" MATCHES "${pattern}")
        message(FATAL_ERROR "API ${api}: configuration did not say \"${expected}\":\n${out}${err}")
    endif()
    # A targeted API gets past the check and stops only at the libraries that a made-up devkit lacks.
    if(NOT failed AND NOT api STREQUAL 201000)
        message(FATAL_ERROR "API ${api}: configuration went on")
    endif()
endforeach()
