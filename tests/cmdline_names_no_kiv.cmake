# SPDX-License-Identifier: MIT
# cmdline/ is a library of its own, which kiv uses like any program: no file in it names kiv
# (its sources, headers, CMake files, tests and documents), in any case.
#   cmake -DROOT=<cmdline folder> -P cmdline_names_no_kiv.cmake
cmake_policy(VERSION 3.25)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
set(naming "")
foreach(file ${files})
  file(READ ${ROOT}/${file} text)
  string(TOLOWER "${text}" text)
  string(TOLOWER "${file}" name)
  if(text MATCHES "kiv" OR name MATCHES "kiv")
    list(APPEND naming ${file})
  endif()
endforeach()
if(naming)
  string(REPLACE ";" "\n  " naming "${naming}")
  message(FATAL_ERROR "files in ${ROOT} that name kiv:\n  ${naming}")
endif()
list(LENGTH files count)
message(STATUS "none of the ${count} files in ${ROOT} names kiv")
