# Cross build for 64-bit Windows with the MinGW-w64 toolchain (the POSIX threads variant,
# which C++'s threads and GoogleTest need):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Without Qt for Windows the build holds the core, kexgen and their tests. Where Wine is
# installed, the tests and kexgen run under it (ctest in the build folder).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KEX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KEX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KEX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KEX_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KEX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime, libgcc and the threads library go into every program, so that an .exe
# runs on a bare Windows without the toolchain's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(KEX_WINE NAMES wine wine64)
if(KEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KEX_WINE})
endif()
