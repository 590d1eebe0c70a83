# Cross-compiles for 32-bit Windows with Debian's MinGW, and runs the programs with Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
# A unity build has more sections than a plain object file can hold.
set(CMAKE_CXX_FLAGS_INIT -Wa,-mbig-obj)

# Wine keeps its own Windows installation in the build folder. scripts/test lays it out before the tests.
set(YRT_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "The Wine prefix that runs the programs")
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${YRT_WINE_PREFIX} WINEDEBUG=-all wine)
