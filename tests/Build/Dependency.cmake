# Builds a small program that takes the library through add_subdirectory, under CMake's own Release and
# Debug flags, and runs it. All the default targets are built, as a plain `cmake --build` builds them.
# cmake -DSOURCE=dir -DWORK=dir -DGENERATOR=name -DCOMPILER=path [-DLAUNCHER=path] [-DJOBS=n] -P Dependency.cmake.
# The launcher, a compiler cache, only makes repeated runs quicker. JOBS is how many compilers run at once, unless
# CMAKE_BUILD_PARALLEL_LEVEL says so in the environment.

set(parallel)
if(JOBS AND NOT DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
    set(parallel --parallel ${JOBS})
endif()
foreach(config IN ITEMS Release Debug)
    set(build ${WORK}/${config})
    file(REMOVE_RECURSE ${build})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/Build/Consumer -B ${build} -G ${GENERATOR}
            -DCMAKE_BUILD_TYPE=${config} -DCMAKE_CXX_COMPILER=${COMPILER} -DYRT_SOURCE=${SOURCE}
            "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${config}: the consumer did not configure:\n${out}${err}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} ${parallel}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${config}: the consumer did not build:\n${out}${err}")
    endif()
    # Only what the program needs: the library, not the plug-ins, the stand-in or the examples.
    foreach(program IN ITEMS bin/yrt-host bin/list-scene plug-ins/sceneout.so lib/libstandin.so)
        if(EXISTS ${build}/yrt/${program})
            message(FATAL_ERROR "${config}: the consumer's build made ${program}")
        endif()
    endforeach()
    execute_process(COMMAND ${build}/list OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
    if(failed OR NOT out STREQUAL "0 nodes\n")
        message(FATAL_ERROR "${config}: the consumer ran with result ${failed}:\n${out}${err}")
    endif()
endforeach()
