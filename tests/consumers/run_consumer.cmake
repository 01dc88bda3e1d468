# SPDX-License-Identifier: MIT
# One consumer test (see CMakeLists.txt): gets cmdline into a fresh project the way MODE says,
# builds the greet example there and checks what it prints; or builds a copy of cmdline/ alone
# as a project of its own, with its tests and examples, and runs them; or installs kiv's
# component alone and checks that it is whole.
#   cmake -DMODE=find_package|pkg_config|add_subdirectory|fetch_content|standalone|kiv_component
#         -DSOURCE_DIR=... -DBUILD_DIR=... -DCONFIG=... -DWORK_DIR=... -DGENERATOR=...
#         -DMAKE_PROGRAM=... -DCXX_COMPILER=... -DCXX_FLAGS=... -P run_consumer.cmake

file(REMOVE_RECURSE ${WORK_DIR})
set(arguments -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
if(MAKE_PROGRAM)
  list(APPEND arguments -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()

function(install_component component)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                          --config ${CONFIG} --component ${component}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Every file the prefix holds, relative to it.
function(installed_files out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${WORK_DIR}/prefix ${WORK_DIR}/prefix/*)
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "kiv_component")
  # What a packager installs for kiv: the program with its manual pages, completion scripts
  # and licence, and nothing else (no library, header or CMake package).
  install_component(kiv)
  installed_files(files)
  set(expected bin/kiv share/bash-completion/completions/kiv share/doc/kiv/LICENSE
               share/fish/vendor_completions.d/kiv.fish share/kiv/kiv.ps1 share/man/man1/kiv-live.1
               share/man/man1/kiv.1 share/zsh/site-functions/_kiv)
  if(NOT files STREQUAL expected)
    string(REPLACE ";" "\n  " files "${files}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "the component kiv installs\n  ${files}\nnot\n  ${expected}")
  endif()
  execute_process(COMMAND ${WORK_DIR}/prefix/bin/kiv --version OUTPUT_VARIABLE out COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "the component kiv installs ${files}; kiv --version prints ${out}")
  return()
endif()

set(greet ${WORK_DIR}/build/greet)
if(MODE STREQUAL "standalone")
  # cmdline/ copied alone, as a release archive or a FetchContent download holds it, builds as
  # the top-level project with its tests and examples, warnings as errors, and passes its tests:
  # it needs no file of the repository around it.
  file(COPY ${SOURCE_DIR}/cmdline/ DESTINATION ${WORK_DIR}/cmdline)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/cmdline -B ${WORK_DIR}/build ${arguments}
                          -DCMAKE_BUILD_TYPE=${CONFIG} -DCMDLINE_BUILD_TESTS=ON -DCMDLINE_BUILD_EXAMPLES=ON
                          -DCMDLINE_WERROR=ON "-DCMDLINE_TEST_PROJECT_FLAGS=${CXX_FLAGS}"
                  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmdline/ alone does not configure:\n${log}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build -j 2
                  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmdline/ alone does not build:\n${log}")
  endif()
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/build -j 2 --output-on-failure
                  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT log MATCHES "100% tests passed, 0 tests failed out of [1-9]")
    message(FATAL_ERROR "cmdline/ alone fails its tests:\n${log}")
  endif()
  string(REGEX MATCH "tests passed, 0 tests failed out of [0-9]+" summary "${log}")
  message(STATUS "cmdline/ alone: ${summary}")
  set(greet ${WORK_DIR}/build/examples/greet/greet)
elseif(MODE STREQUAL "pkg_config")
  # As a developer without CMake builds against an installed cmdline:
  #   g++ -std=c++20 app.cpp $(pkg-config --cflags --libs cmdline)
  install_component(cmdline)
  file(GLOB_RECURSE pc_file ${WORK_DIR}/prefix/*/cmdline.pc)
  get_filename_component(pc_dir "${pc_file}" DIRECTORY)
  file(READ ${pc_file} pc_text)
  if(NOT pc_text MATCHES "\nLicense: MIT\n")
    message(FATAL_ERROR "${pc_file} does not say 'License: MIT':\n${pc_text}")
  endif()
  find_program(PKG_CONFIG pkg-config REQUIRED)
  set(ENV{PKG_CONFIG_PATH} ${pc_dir})
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs cmdline OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${PKG_CONFIG} --modversion cmdline OUTPUT_VARIABLE pc_version
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
  file(MAKE_DIRECTORY ${WORK_DIR}/build)
  execute_process(COMMAND ${CXX_COMPILER} -std=c++20 ${cxx_flags} ${SOURCE_DIR}/cmdline/examples/greet/greet.cpp ${flags}
                          -o ${WORK_DIR}/build/greet
                  RESULT_VARIABLE status OUTPUT_VARIABLE build_log ERROR_VARIABLE build_log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "greet does not build with pkg-config's flags (${flags}):\n${build_log}")
  endif()
  # The generated version header says what pkg-config says.
  file(WRITE ${WORK_DIR}/build/version.cpp
       "#include <cmdline/version.hpp>\n#include <cstdio>\n"
       "int main() { std::printf(\"%d.%d.%d %.*s\", cmdline::version_major, cmdline::version_minor,\n"
       "    cmdline::version_patch, int(cmdline::version_text.size()), cmdline::version_text.data()); }\n")
  execute_process(COMMAND ${CXX_COMPILER} -std=c++20 ${cxx_flags} ${WORK_DIR}/build/version.cpp ${flags}
                          -o ${WORK_DIR}/build/version COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WORK_DIR}/build/version OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
  if(NOT version STREQUAL "${pc_version} ${pc_version}")
    message(FATAL_ERROR "<cmdline/version.hpp> says '${version}', pkg-config says ${pc_version}")
  endif()
else()
  if(MODE STREQUAL "find_package")
    # The engine's component alone: the library, the headers and the package files.
    install_component(cmdline)
    if(NOT EXISTS ${WORK_DIR}/prefix/share/doc/cmdline/LICENSE)
      message(FATAL_ERROR "the component cmdline installs no share/doc/cmdline/LICENSE")
    endif()
    set(project_dir ${SOURCE_DIR}/cmdline/examples/greet)
    list(APPEND arguments -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
  elseif(MODE STREQUAL "add_subdirectory")
    set(project_dir ${SOURCE_DIR}/tests/consumers/add_subdirectory)
    list(APPEND arguments -DCLI_PARSE_SOURCE_DIR=${SOURCE_DIR})
  elseif(MODE STREQUAL "fetch_content")
    set(project_dir ${SOURCE_DIR}/tests/consumers/fetch_content)
    list(APPEND arguments -DFETCHCONTENT_SOURCE_DIR_CMDLINE=${SOURCE_DIR} -DFETCHCONTENT_FULLY_DISCONNECTED=ON)
  else()
    message(FATAL_ERROR "MODE must be find_package, pkg_config, add_subdirectory, fetch_content, "
                        "standalone or kiv_component, not '${MODE}'")
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project_dir} -B ${WORK_DIR}/build ${arguments}
                  OUTPUT_VARIABLE configure_log ERROR_VARIABLE configure_log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring greet (${MODE}) failed:\n${configure_log}")
  endif()
  # Everything the project builds by default: cmdline and greet, and nothing else.
  string(TIMESTAMP start "%s")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build -j 2
                  OUTPUT_VARIABLE build_log ERROR_VARIABLE build_log RESULT_VARIABLE status)
  string(TIMESTAMP end "%s")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "building greet (${MODE}) failed:\n${build_log}")
  endif()
  math(EXPR seconds "${end} - ${start}")
  message(STATUS "greet and what it needs of cmdline (${MODE}) built in ${seconds} s")

  # Nothing of kiv (program, manual pages, completion scripts) and no test.
  file(GLOB_RECURSE kiv_files ${WORK_DIR}/build/kiv ${WORK_DIR}/build/kiv.exe ${WORK_DIR}/build/*.1
       ${WORK_DIR}/build/_kiv ${WORK_DIR}/build/*.fish ${WORK_DIR}/build/*.ps1)
  if(kiv_files)
    message(FATAL_ERROR "the project that uses cmdline (${MODE}) built files of kiv: ${kiv_files}")
  endif()
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/build -N OUTPUT_VARIABLE tests)
  if(NOT tests MATCHES "Total Tests: 0")
    message(FATAL_ERROR "the project that uses cmdline (${MODE}) has tests of cmdline's:\n${tests}")
  endif()
endif()

# Runs greet with the given words; checks its status and that its stdout or stderr matches.
function(expect status stream pattern)
  execute_process(COMMAND ${greet} ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  set(text "${${stream}}")
  if(NOT got EQUAL status OR NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "greet ${ARGN}: status ${got} (expected ${status})\nstdout: ${out}\nstderr: ${err}\n"
                        "expected ${stream} to match: ${pattern}")
  endif()
endfunction()

expect(0 out "^Hello, World!\nHello, World!\n$" World -n 2)
expect(0 out "^HI, you!\n$" --shout you --greeting Hi)
expect(0 out "Usage: greet \\[OPTIONS\\] <NAME>" --help)
expect(2 err "^error: the following required argument was not provided: <NAME>\n\nUsage: greet \\[OPTIONS\\] <NAME>\n")
expect(2 err "^error: invalid value '0' for '--times <N>': greet at least once\n\nUsage: greet \\[OPTIONS\\] <NAME>\n"
       World --times 0)
message(STATUS "greet (${MODE}) built and ran as expected")
