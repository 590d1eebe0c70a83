# Installs the library alone into a fresh folder, and builds and runs there a small program that finds it with
# find_package, with nothing of the sources on its paths: the headers, libyrt.a and the package configuration, and
# none of the module. Every header that an installed header includes is installed too, or the standard library's.
# cmake -DBUILD=dir -DSOURCE=dir -DWORK=dir -DLIBDIR=lib -DGENERATOR=name -DCOMPILER=path [-DLAUNCHER=path]
#       -P Package.cmake

set(prefix ${WORK}/prefix)
set(build ${WORK}/consumer)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component library --prefix ${prefix}
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install --component library failed:\n${err}")
endif()

foreach(file IN ITEMS include/YRT/YRT.h include/qvtl/vector.h ${LIBDIR}/libyrt.a ${LIBDIR}/cmake/YRT/YRTConfig.cmake
                      ${LIBDIR}/cmake/YRT/YRTConfigVersion.cmake ${LIBDIR}/cmake/YRT/YRTTargets.cmake)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "The library's install has no ${file}")
    endif()
endforeach()
file(GLOB outside RELATIVE ${prefix} ${prefix}/*)
list(SORT outside)
string(REGEX REPLACE "/.*" "" libraries ${LIBDIR})
if(NOT outside STREQUAL "include;${libraries}")
    message(FATAL_ERROR "The library's install holds \"${outside}\", where it should hold include and ${libraries} only")
endif()

# The headers' own includes name a folder, as <YRT/Core/Base.h>; the standard library's name none.
file(GLOB_RECURSE headers RELATIVE ${prefix}/include ${prefix}/include/*)
foreach(header IN LISTS headers)
    file(STRINGS ${prefix}/include/${header} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "[<\"]([^>\"]+)[>\"]")
            message(FATAL_ERROR "${header} has an include that names nothing: ${line}")
        endif()
        set(included ${CMAKE_MATCH_1})
        if(included MATCHES "/" AND NOT EXISTS ${prefix}/include/${included})
            message(FATAL_ERROR "The installed ${header} includes ${included}, which is not installed")
        endif()
    endforeach()
endforeach()

execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/Build/Consumer -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_CXX_COMPILER=${COMPILER} "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}" -DCMAKE_PREFIX_PATH=${prefix}
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The consumer did not configure against ${prefix}:\n${out}${err}")
endif()
file(STRINGS ${build}/CMakeCache.txt found REGEX "^YRT_DIR:")
if(NOT found STREQUAL "YRT_DIR:PATH=${prefix}/${LIBDIR}/cmake/YRT")
    message(FATAL_ERROR "The consumer found the package elsewhere: ${found}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} OUTPUT_VARIABLE out ERROR_VARIABLE err
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The consumer did not build against ${prefix}:\n${out}${err}")
endif()
# The sample holds twelve nodes, one of each simple shape. Without a logger the library says on standard output
# what it loads, before the program's line.
execute_process(COMMAND ${build}/list ${SOURCE}/tests/YRT/Samples/SimpleShapes.yrt
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(failed OR NOT out MATCHES "^Info : loading [^\n]*SimpleShapes[.]yrt\"\n12 nodes\n$")
    message(FATAL_ERROR "The consumer ran with result ${failed}:\n${out}${err}")
endif()
