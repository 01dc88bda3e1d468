# SPDX-License-Identifier: MIT
# What a project that adds cmdline gets from it: the library and the internal targets it is
# built with, nothing of kiv (no program, manual page or completion script), no test, no
# example, and no GoogleTest.
set(allowed_targets cmdline cmdline_unicode cmdline_warnings)

function(collect_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    collect_targets(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

collect_targets(${CMAKE_CURRENT_SOURCE_DIR} targets)
list(REMOVE_ITEM targets ${allowed_targets})
if(targets)
  message(FATAL_ERROR "a project that adds cmdline gets targets that are not cmdline's library: ${targets}")
endif()
if(NOT TARGET cmdline::cmdline)
  message(FATAL_ERROR "a project that adds cmdline gets no cmdline::cmdline")
endif()
if(TARGET GTest::gtest)
  message(FATAL_ERROR "a project that adds cmdline looked for GoogleTest")
endif()
