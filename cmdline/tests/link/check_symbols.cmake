# SPDX-License-Identifier: MIT
# Lists the symbols of PROGRAM with NM and checks each part of the library below: with
# EXPECT=absent, none of its functions may be in the program; with EXPECT=present, one at least.
#   cmake -DNM=nm -DPROGRAM=path -DEXPECT=absent|present -P check_symbols.cmake
set(parts completion manpage)
# Functions defined only in each part's objects: demangled names, ended by an ABI tag or the
# parameter list.
set(completion_symbols "cmdline::complete[^a-z_]" "cmdline::completion_response[^a-z_]" "cmdline::completion_output[^a-z_]"
                       "cmdline::completion_script[^a-z_]" "cmdline::serve_completion[^a-z_]")
set(manpage_symbols "cmdline::render_manpages[^a-z_]")

execute_process(COMMAND "${NM}" -C "${PROGRAM}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -C ${PROGRAM} failed (${status})")
endif()
set(faults "")
foreach(part IN LISTS parts)
  set(found "")
  foreach(pattern IN LISTS ${part}_symbols)
    string(REGEX MATCH "[^\n]*${pattern}[^\n]*" line "${symbols}")
    if(line)
      list(APPEND found "${line}")
    endif()
  endforeach()
  if(EXPECT STREQUAL "absent" AND found)
    list(JOIN found "\n  " lines)
    string(APPEND faults "the ${part} code is linked:\n  ${lines}\n")
  elseif(EXPECT STREQUAL "present" AND NOT found)
    string(APPEND faults "none of the ${part} functions is found\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${PROGRAM}: ${faults}")
endif()
