# What a build for Windows on this machine cannot take from its packages: GoogleTest is compiled from Debian's
# sources, and the headers of GLM and stb are used without the rest of this machine's include folder.

# The C library of 32-bit Windows aligns its blocks to 8 bytes only, so what needs more, such as XVec3, must come
# from the aligned operator new.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-faligned-new=8>)
# The x87 unit rounds to its own 80 bits, so that values, and decisions on them, came out otherwise than on Linux.
# Every processor that the plug-ins' Maya runs on has SSE2.
add_compile_options(-msse2 -mfpmath=sse)

set(YRT_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "The sources of GoogleTest")

# The headers of GLM and stb, in a folder without this machine's C library beside them.
set(headers ${CMAKE_BINARY_DIR}/include/packages)
file(MAKE_DIRECTORY ${headers})
foreach(package glm stb)
    file(CREATE_LINK /usr/include/${package} ${headers}/${package} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${headers})
set(YRT_GLM_INCLUDE_DIR ${headers} CACHE PATH "" FORCE)
set(YRT_STB_INCLUDE_DIR ${headers}/stb CACHE PATH "" FORCE)

if(YRT_BUILD_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${YRT_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set_target_properties(gtest gtest_main gmock gmock_main PROPERTIES COMPILE_OPTIONS -w)
endif()

# The run-time libraries of MinGW lie beside the programs, as Windows looks for them there. The stand-in and the
# tests share them, as exceptions and the C++ library's objects cross between standin.dll and the programs. The
# plug-ins carry their own copy and need none of them.
set(YRT_RUNTIME_LIBRARIES)
foreach(library libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE ${file})
        message(FATAL_ERROR "MinGW has no ${library}")
    endif()
    file(COPY ${file} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    list(APPEND YRT_RUNTIME_LIBRARIES ${file})
endforeach()
