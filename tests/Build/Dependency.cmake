# Builds a small program that takes the library through add_subdirectory, under CMake's own Release and
# Debug flags, and runs it. cmake -DSOURCE=dir -DWORK=dir -DGENERATOR=name -DCOMPILER=path [-DLAUNCHER=path]
# -P Dependency.cmake. The launcher, a compiler cache, only makes repeated runs quicker.

foreach(config IN ITEMS Release Debug)
    set(build ${WORK}/${config})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/Build/Consumer -B ${build} -G ${GENERATOR}
            -DCMAKE_BUILD_TYPE=${config} -DCMAKE_CXX_COMPILER=${COMPILER} -DYRT_SOURCE=${SOURCE}
            "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${config}: the consumer did not configure:\n${out}${err}")
    endif()
    # Only what the program needs: the library, not the plug-ins or the stand-in.
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target list --parallel
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${config}: the consumer did not build:\n${out}${err}")
    endif()
    execute_process(COMMAND ${build}/list OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
    if(failed OR NOT out STREQUAL "0 nodes\n")
        message(FATAL_ERROR "${config}: the consumer ran with result ${failed}:\n${out}${err}")
    endif()
endforeach()
