# Cross-builds the 32-bit Windows library with Debian's MinGW-w64 compilers for i686
# (the posix threading flavour, package g++-mingw-w64-i686-posix):
#     cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ESCRIVEX_MINGW i686-w64-mingw32)
set(CMAKE_C_COMPILER ${ESCRIVEX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ESCRIVEX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ESCRIVEX_MINGW}-windres)
set(CMAKE_DLLTOOL ${ESCRIVEX_MINGW}-dlltool)

# Headers, libraries and packages come from the cross environment only; programs of the
# build machine (Python, Wine) from the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
