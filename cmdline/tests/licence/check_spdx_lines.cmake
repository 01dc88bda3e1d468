# SPDX-License-Identifier: MIT
# Fails, naming each one, when a source, header, CMake or script file under ROOT does not
# open with its licence line ("SPDX-License-Identifier: MIT" as a comment, after the shebang
# if it has one). The files are the ones git tracks under ROOT, or, outside a git checkout (a
# copied or unpacked tree), every file under it except build trees.
#   cmake -DROOT=<folder> -P check_spdx_lines.cmake
cmake_policy(VERSION 3.25)
if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "ROOT must name a folder, not '${ROOT}'")
endif()

set(files "")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${ROOT} -c core.quotepath=off ls-files RESULT_VARIABLE status
                  OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # Empty for a folder git does not track, such as a copy inside another checkout.
  if(status EQUAL 0 AND NOT listed STREQUAL "")
    string(REPLACE "\n" ";" files "${listed}")
    set(source "git ls-files")
  endif()
endif()
if(files STREQUAL "")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
  # Build trees (a CMakeCache.txt at their top) and git's own folder are not the sources.
  file(GLOB_RECURSE caches LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*CMakeCache.txt)
  foreach(cache ${caches})
    get_filename_component(build_tree ${cache} DIRECTORY)
    if(build_tree STREQUAL "")
      message(FATAL_ERROR "ROOT ${ROOT} is a build tree, not a source tree")
    endif()
    list(FILTER files EXCLUDE REGEX "^${build_tree}/")
  endforeach()
  list(FILTER files EXCLUDE REGEX "(^|/)\\.git/")
  set(source "a walk of the folder")
endif()

# The kinds of file that carry the line, by name: C++ sources and headers, CMake files, shell,
# Python and JavaScript scripts, and the templates of any of these (".in"), the pkg-config and
# Doxygen ones included. Others (documents, data, golden output, test seeds) do not.
set(kinds_regex "(\\.(cpp|cc|c|hpp|h|cmake|sh|bash|zsh|fish|py|mjs|js|pc)(\\.in)?|(^|/)CMakeLists\\.txt|(^|/)Doxyfile(\\.in)?)$")
set(checked 0)
set(missing "")
foreach(file ${files})
  set(path ${ROOT}/${file})
  if(IS_SYMLINK ${path} OR NOT EXISTS ${path})
    continue()
  endif()
  file(STRINGS ${path} head LIMIT_COUNT 2)
  list(LENGTH head lines)
  set(first "")
  if(lines GREATER 0)
    list(GET head 0 first)
  endif()
  # A file of any name is a script when it starts with a shebang.
  if(NOT file MATCHES "${kinds_regex}" AND NOT first MATCHES "^#!")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  set(line "${first}")
  if(first MATCHES "^#!" AND lines GREATER 1)
    list(GET head 1 line)
  endif()
  if(NOT line MATCHES "^(//|#) SPDX-License-Identifier: MIT$")
    list(APPEND missing ${file})
  endif()
endforeach()

if(missing)
  list(LENGTH missing count)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "${count} of ${checked} files under ${ROOT} (from ${source}) do not open with "
                      "'SPDX-License-Identifier: MIT' (after the shebang, if any):\n  ${missing}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "no source, header, CMake or script file found under ${ROOT} (from ${source})")
endif()
message(STATUS "${checked} files under ${ROOT} (from ${source}) carry their licence line")
