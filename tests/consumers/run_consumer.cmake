# One consumer test (see CMakeLists.txt): gets cmdline into a fresh project the way MODE says,
# builds the greet example there and checks what it prints.
#   cmake -DMODE=find_package|add_subdirectory|fetch_content -DSOURCE_DIR=... -DBUILD_DIR=...
#         -DCONFIG=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX_COMPILER=...
#         -DCXX_FLAGS=... -P run_consumer.cmake

file(REMOVE_RECURSE ${WORK_DIR})
set(arguments -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
if(MAKE_PROGRAM)
  list(APPEND arguments -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()

if(MODE STREQUAL "find_package")
  # The engine's component alone: the libraries, the headers and the package files.
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                          --config ${CONFIG} --component cmdline
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(project_dir ${SOURCE_DIR}/examples/greet)
  list(APPEND arguments -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
elseif(MODE STREQUAL "add_subdirectory")
  set(project_dir ${SOURCE_DIR}/tests/consumers/add_subdirectory)
  list(APPEND arguments -DCLI_PARSE_SOURCE_DIR=${SOURCE_DIR} -DKIV_WERROR=ON)
elseif(MODE STREQUAL "fetch_content")
  set(project_dir ${SOURCE_DIR}/tests/consumers/fetch_content)
  list(APPEND arguments -DFETCHCONTENT_SOURCE_DIR_CLI_PARSE=${SOURCE_DIR} -DFETCHCONTENT_FULLY_DISCONNECTED=ON
       -DKIV_WERROR=ON)
else()
  message(FATAL_ERROR "MODE must be find_package, add_subdirectory or fetch_content, not '${MODE}'")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${project_dir} -B ${WORK_DIR}/build ${arguments}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# Only the example and the libraries it links.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build --target greet -j 2
                OUTPUT_VARIABLE build_log ERROR_VARIABLE build_log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building greet (${MODE}) failed:\n${build_log}")
endif()

# Runs greet with the given words; checks its status and that its stdout or stderr matches.
function(expect status stream pattern)
  execute_process(COMMAND ${WORK_DIR}/build/greet ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out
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
