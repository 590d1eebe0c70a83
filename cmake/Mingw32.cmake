# Cross-compiles for 32-bit Windows with Debian's MinGW.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_CXX_FLAGS_INIT -Wa,-mbig-obj) # A unity build has more sections than a plain object file can hold.

# Lua's headers serve every platform, but Debian's include one that lies among this machine's own.
file(GLOB lua_headers /usr/include/lua5.1/* /usr/include/*/lua5.1-deb-multiarch.h)
file(COPY ${lua_headers} DESTINATION ${CMAKE_BINARY_DIR}/lua)
set(LUA_INCLUDE_DIR ${CMAKE_BINARY_DIR}/lua CACHE PATH "")
