# SPDX-License-Identifier: MIT
# A CMake snippet of a document: the project in PROJECT_DIR, with MAIN as its one source,
# configured against an installation of this build's cmdline (find_package) or the sources in
# CMDLINE_DIR (FetchContent, nothing downloaded: the repository it names, which holds cmdline
# in its folder cmdline/, is a folder that links to CMDLINE_DIR), and built unless it fetches
# cmdline (which the consumer tests build already).
#   cmake -DPROJECT_DIR=... -DMAIN=... -DCMDLINE_DIR=... -DBUILD_DIR=... -DCONFIG=...
#         -DGENERATOR=... -DCXX_COMPILER=... -DCXX_FLAGS=... -P run_project.cmake
set(work ${PROJECT_DIR}/work)
file(REMOVE_RECURSE ${work})
get_filename_component(main_name ${MAIN} NAME)
file(COPY_FILE ${MAIN} ${PROJECT_DIR}/${main_name})
file(MAKE_DIRECTORY ${work}/repository)
file(CREATE_LINK ${CMDLINE_DIR} ${work}/repository/cmdline SYMBOLIC)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/prefix --config ${CONFIG}
                        --component cmdline
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${work}/build -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                        -DCMAKE_PREFIX_PATH=${work}/prefix
                        -DFETCHCONTENT_SOURCE_DIR_CMDLINE=${work}/repository -DFETCHCONTENT_FULLY_DISCONNECTED=ON
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the document's project ${PROJECT_DIR} does not configure:\n${log}")
endif()
file(READ ${PROJECT_DIR}/CMakeLists.txt project)
if(NOT project MATCHES "FetchContent")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${work}/build RESULT_VARIABLE status OUTPUT_VARIABLE log
                  ERROR_VARIABLE log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the document's project ${PROJECT_DIR} does not build:\n${log}")
  endif()
endif()
