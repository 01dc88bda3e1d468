# SPDX-License-Identifier: MIT
# kiv's manual pages and shell completion scripts, generated from the command tree at build
# time by a small program linked with the grammar, and where `cmake --install` puts them.
# A cross build cannot run that program, so it leaves them out.
if(CMAKE_CROSSCOMPILING)
  message(STATUS "kiv's manual pages and completion scripts are not generated: cross-compiling")
  return()
endif()
include(GNUInstallDirs)

add_executable(kiv_shell_files ${CMAKE_CURRENT_LIST_DIR}/shell_files.cpp)
target_link_libraries(kiv_shell_files PRIVATE kiv_cli kiv_warnings)

set(KIV_SHELL_FILES_DIR ${CMAKE_CURRENT_BINARY_DIR}/shell_files CACHE INTERNAL "Where the build writes kiv's manual pages and completion scripts")
set(kiv_shell_files_stamp ${KIV_SHELL_FILES_DIR}/generated.stamp)
add_custom_command(
  OUTPUT ${kiv_shell_files_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KIV_SHELL_FILES_DIR}
  COMMAND kiv_shell_files ${KIV_SHELL_FILES_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${kiv_shell_files_stamp}
  DEPENDS kiv_shell_files
  COMMENT "Generating kiv's manual pages and completion scripts"
  VERBATIM)
add_custom_target(kiv_shell_integration ALL DEPENDS ${kiv_shell_files_stamp})
# Built with kiv, so that a build of kiv alone (as scripts/suite.sh does) can be installed.
add_dependencies(kiv kiv_shell_integration)

# All in the component "kiv", with the program, so that installing that component alone gives
# a whole kiv. PowerShell has no folder it reads completion scripts from: a user loads
# share/kiv/kiv.ps1 from their profile (README).
install(DIRECTORY ${KIV_SHELL_FILES_DIR}/man/ DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT kiv
        FILES_MATCHING PATTERN "*.1")
install(FILES ${KIV_SHELL_FILES_DIR}/bash/kiv DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        COMPONENT kiv)
install(FILES ${KIV_SHELL_FILES_DIR}/zsh/_kiv DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions COMPONENT kiv)
install(FILES ${KIV_SHELL_FILES_DIR}/fish/kiv.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d
        COMPONENT kiv)
install(FILES ${KIV_SHELL_FILES_DIR}/powershell/kiv.ps1 DESTINATION ${CMAKE_INSTALL_DATADIR}/kiv COMPONENT kiv)
