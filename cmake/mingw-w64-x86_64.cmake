# SPDX-License-Identifier: MIT
# Cross build for Windows x86-64 with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the
# POSIX threading model, so std::thread and std::mutex are available). Executables are linked
# statically and need no DLL beside them; ctest runs them under Wine.
#
#   cmake --preset windows        (or: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kiv_mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kiv_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kiv_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${kiv_mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${kiv_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and libwinpthread go into each executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine runs the .exe files for ctest, for test discovery and for the front-end checks. The
# environment is set here so that every run uses the same prefix inside the build folder,
# quietly and without a display; scripts/windows.sh starts the prefix's server before the
# tests so that no test pays for Wine's start-up.
find_program(KIV_WINE wine)
if(KIV_WINE)
  set(KIV_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix" CACHE PATH "Wine prefix for running the tests")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env -u DISPLAY
      "WINEPREFIX=${KIV_WINE_PREFIX}" WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
      ${KIV_WINE})
endif()
