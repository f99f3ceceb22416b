# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (scripts/windows).
#
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# The posix thread model compilers: their libstdc++ has std::thread and
# std::mutex, which the win32 model lacks. Everything is linked statically, so
# an .exe imports only Windows' own DLLs and runs from any folder (no
# libstdc++-6.dll or libwinpthread-1.dll beside it). ctest runs the .exe
# files through Wine; scripts/wine.sh prepares the prefix it needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUINDOR_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUINDOR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUINDOR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUINDOR_MINGW_TRIPLE}-windres)

# Only the target's headers and libraries; programs (the host's) anywhere.
set(CMAKE_FIND_ROOT_PATH /usr/${QUINDOR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

find_program(QUINDOR_WINE NAMES wine wine64)
if(QUINDOR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUINDOR_WINE})
endif()
