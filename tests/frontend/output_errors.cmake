# SPDX-License-Identifier: MIT
# kiv (and todo) when its output cannot be written: a full device or a closed stream is reported on
# stderr and ends the run unsuccessfully, whatever was being written (a command, help, version
# or an error). Included by CMakeLists.txt after kiv_check; Linux only (/dev/full, sh).

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  set(kiv_path "$<TARGET_FILE:kiv>")
  set(cannot_write_stdout "^kiv: cannot write to standard output: [^\n]+\n$")

  kiv_check(kiv.output_error.command_to_full_stdout 1
            COMMAND sh -c "exec '${kiv_path}' whoami >/dev/full" STDERR "${cannot_write_stdout}")
  kiv_check(kiv.output_error.help_to_full_stdout 1
            COMMAND sh -c "exec '${kiv_path}' --help >/dev/full" STDERR "${cannot_write_stdout}")
  kiv_check(kiv.output_error.subcommand_help_to_full_stdout 1
            COMMAND sh -c "exec '${kiv_path}' help live start >/dev/full" STDERR "${cannot_write_stdout}")
  kiv_check(kiv.output_error.version_to_full_stdout 1
            COMMAND sh -c "exec '${kiv_path}' --version >/dev/full" STDERR "${cannot_write_stdout}")
  kiv_check(kiv.output_error.command_to_closed_stdout 1
            COMMAND sh -c "exec '${kiv_path}' whoami >&-" STDERR "${cannot_write_stdout}")
  # A failed parse keeps its own status when its report cannot be written either.
  kiv_check(kiv.output_error.error_to_full_stderr 2
            COMMAND sh -c "exec '${kiv_path}' pol myid 2>/dev/full" STDOUT "^$")
  kiv_check(kiv.output_error.nothing_given_to_full_stderr 2
            COMMAND sh -c "exec '${kiv_path}' 2>/dev/full" STDOUT "^$")
  # A stream kiv does not write to may be full: nothing is wrong.
  kiv_check(kiv.output_error.full_stderr_unused 0
            COMMAND sh -c "exec '${kiv_path}' whoami 2>/dev/full" STDOUT "^Whoami\n$")

  # todo the same, through parse_or_exit and Process::print.
  set(todo_path "$<TARGET_FILE:todo>")
  set(todo_cannot_write_stdout "^todo: cannot write to standard output: [^\n]+\n$")
  kiv_check(todo.output_error.json_to_full_stdout 1
            COMMAND sh -c "exec '${todo_path}' list >/dev/full" STDERR "${todo_cannot_write_stdout}")
  kiv_check(todo.output_error.help_to_full_stdout 1
            COMMAND sh -c "exec '${todo_path}' add --help >/dev/full" STDERR "${todo_cannot_write_stdout}")
  kiv_check(todo.output_error.completion_to_full_stdout 1
            COMMAND sh -c "TODO_COMPLETE=bash exec '${todo_path}' >/dev/full" STDERR "${todo_cannot_write_stdout}")
  kiv_check(todo.output_error.error_to_full_stderr 2
            COMMAND sh -c "exec '${todo_path}' list --all --done 2>/dev/full" STDOUT "^$")
endif()
