# SPDX-License-Identifier: MIT
# One line of a transcript in a document: runs PROGRAM with the words after "$ <name>" on the
# first line of CASE and compares what it prints (stdout and stderr as they come) with the
# lines after it. "; echo $?" at the end of the line adds the exit status as a last line, and
# NAME=value words before the program's name set its environment.
#   cmake -DPROGRAM=... -DCASE=... -P run_case.cmake
file(READ ${CASE} case)
string(FIND "${case}" "\n" line_end)
string(SUBSTRING "${case}" 0 ${line_end} line)
math(EXPR line_end "${line_end} + 1")
string(SUBSTRING "${case}" ${line_end} -1 expected)

set(show_status FALSE)
if(line MATCHES "^(.*); echo \\$\\?$")
  set(line "${CMAKE_MATCH_1}")
  set(show_status TRUE)
endif()
separate_arguments(words UNIX_COMMAND "${line}")
list(POP_FRONT words)  # "$"
# NAME=value words before the program set its environment, as in a shell.
set(environment "")
list(GET words 0 word)
while(word MATCHES "^[A-Za-z_][A-Za-z0-9_]*=")
  list(APPEND environment "${word}")
  list(POP_FRONT words)
  list(GET words 0 word)
endwhile()
list(POP_FRONT words)  # the program's name
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM} ${words} RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(show_status)
  string(APPEND output "${status}\n")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${line}\nprints:\n${output}\nthe guide shows:\n${expected}")
endif()
