# SPDX-License-Identifier: MIT
# The licence-line check on a small tree outside git: it names the files without the line
# (a header, a CMake file, a script known by its shebang, a line that is not the first), skips
# documents, data and build trees, and passes once every file carries its line.
#   cmake -DCHECK=check_spdx_lines.cmake -DWORK_DIR=... -P spdx_check_finds_missing.cmake
cmake_policy(VERSION 3.25)
set(tree ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${WORK_DIR})
set(line "SPDX-License-Identifier: MIT")
file(WRITE ${tree}/src/good.cpp "// ${line}\nint good;\n")
file(WRITE ${tree}/run_me "#!/bin/sh\n# ${line}\necho\n")
file(WRITE ${tree}/notes.md "# no licence line in a document\n")
file(WRITE ${tree}/data.json "{}\n")
file(WRITE ${tree}/build/CMakeCache.txt "")
file(WRITE ${tree}/build/generated.hpp "int generated;\n")
file(WRITE ${tree}/src/bare.hpp "int bare;\n")
file(WRITE ${tree}/cmake/CMakeLists.txt "project(x)\n")
file(WRITE ${tree}/tool "#!/bin/sh\necho\n")
file(WRITE ${tree}/src/late.cpp "int late;\n// ${line}\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
string(REGEX MATCHALL "\n    [^\n]+" named "${out}")
string(REPLACE "\n    " "" named "${named}")
set(expected cmake/CMakeLists.txt src/bare.hpp src/late.cpp tool)
list(SORT named)
if(status EQUAL 0 OR NOT named STREQUAL expected)
  message(FATAL_ERROR "the check names '${named}', not '${expected}' (status ${status}):\n${out}")
endif()

foreach(file src/bare.hpp cmake/CMakeLists.txt src/late.cpp)
  file(WRITE ${tree}/${file} "# ${line}\n")
endforeach()
file(WRITE ${tree}/tool "#!/bin/sh\n# ${line}\necho\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "6 files under")
  message(FATAL_ERROR "the check of a tree whose files all carry the line says (status ${status}):\n${out}")
endif()
