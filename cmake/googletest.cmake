# SPDX-License-Identifier: MIT
# GoogleTest for every test of the repository, the engine's and kiv's. A cross build finds no
# GoogleTest for its target: the windows preset builds one from the sources of Debian's
# googletest package instead.
set(KIV_GTEST_SOURCE_DIR "" CACHE PATH
    "Build GoogleTest from these sources (e.g. /usr/src/googletest) instead of finding an installed one")
if(KIV_GTEST_SOURCE_DIR)
  include(${PROJECT_SOURCE_DIR}/cmake/googletest-from-source.cmake)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
# A cross-built test executable lists its cases under the emulator (Wine): when ctest runs
# rather than after each link, so that building needs no emulator.
if(CMAKE_CROSSCOMPILING)
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

