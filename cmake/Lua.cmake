# Lua 5.1, which runs the exporter's options files, compiled into the exporter from its sources on every system: a
# machine that runs Maya need have no Lua library of its own.

set(YRT_LUA_SOURCE_DIR ${PROJECT_SOURCE_DIR}/build/sources/lua5.1 CACHE PATH
    "The sources of Lua 5.1, such as Debian's, which scripts/install-packages unpacks here")
if(NOT EXISTS ${YRT_LUA_SOURCE_DIR}/src/lua.h)
    message(FATAL_ERROR "No sources of Lua 5.1 in ${YRT_LUA_SOURCE_DIR}: run scripts/install-packages, or set "
        "YRT_LUA_SOURCE_DIR to a folder that holds Lua's src/")
endif()
enable_language(C)

set(lua_parts lapi lcode ldebug ldo ldump lfunc lgc llex lmem lobject lopcodes lparser lstate lstring ltable
    ltm lundump lvm lzio lauxlib lbaselib ldblib liolib lmathlib loslib lstrlib ltablib loadlib linit)
list(TRANSFORM lua_parts PREPEND ${YRT_LUA_SOURCE_DIR}/src/)
list(TRANSFORM lua_parts APPEND .c)
add_library(lua STATIC ${lua_parts})
# Not the project's warnings or sanitizers: the library is used as it comes, as a system's own copy would be.
set(options -w)
if(CMAKE_CROSSCOMPILING AND WIN32)
    list(APPEND options -msse2 -mfpmath=sse)
endif()
set_target_properties(lua PROPERTIES UNITY_BUILD OFF C_VISIBILITY_PRESET hidden COMPILE_OPTIONS "${options}")

set(headers ${PROJECT_BINARY_DIR}/include/lua)
file(COPY ${YRT_LUA_SOURCE_DIR}/src/lua.h ${YRT_LUA_SOURCE_DIR}/src/luaconf.h ${YRT_LUA_SOURCE_DIR}/src/lualib.h
    ${YRT_LUA_SOURCE_DIR}/src/lauxlib.h ${YRT_LUA_SOURCE_DIR}/etc/lua.hpp DESTINATION ${headers})
# Debian's luaconf.h names the machine's folder of libraries in the paths where `require` looks for C modules,
# from a header of its own that every file including luaconf.h needs: a machine with Debian's Lua package has
# one in the system's folders, and a machine without it must find this one.
set(build_headers ${PROJECT_BINARY_DIR}/include/lua-build)
file(CONFIGURE OUTPUT ${build_headers}/lua5.1-deb-multiarch.h
    CONTENT "#pragma once\n#define DEB_HOST_MULTIARCH \"${CMAKE_LIBRARY_ARCHITECTURE}\"\n")
target_include_directories(lua SYSTEM PUBLIC ${build_headers} INTERFACE ${headers})
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # As Lua's own build for Linux: POSIX calls, and C modules through dlopen.
    target_compile_definitions(lua PRIVATE LUA_USE_LINUX)
    target_link_libraries(lua PRIVATE ${CMAKE_DL_LIBS} m)
endif()
