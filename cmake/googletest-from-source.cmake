# SPDX-License-Identifier: MIT
# GoogleTest built from its sources, for a target that has no GoogleTest installed: the
# Windows cross build. Debian's googletest package installs the sources in
# /usr/src/googletest; nothing is downloaded. Gives the targets that find_package(GTest)
# gives, GTest::gtest and GTest::gtest_main, linked statically.
#
# In: KIV_GTEST_SOURCE_DIR, the root of the sources (the folder with googletest/ and googlemock/).

if(NOT EXISTS "${KIV_GTEST_SOURCE_DIR}/googletest/include/gtest/gtest.h")
  message(FATAL_ERROR "no GoogleTest sources in '${KIV_GTEST_SOURCE_DIR}' (Debian: apt-get install googletest)")
endif()

set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
set(BUILD_SHARED_LIBS OFF)
add_subdirectory("${KIV_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)

# GoogleTest's own build names them so (since 1.11); older sources do not.
foreach(library gtest gtest_main)
  if(NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()
