# SPDX-License-Identifier: MIT
# Debian packages, made by CPack from the install components (cpack --preset package, or
# scripts/package.sh, which also installs and tries them):
#   kiv             the program, its manual pages and its bash, zsh and fish completion
#                   (component "kiv"); its dependencies are computed by dpkg-shlibdeps
#   libcmdline-dev  the engine for developers: headers, static library, CMake package and
#                   pkg-config file (component "cmdline")
# Both come from one source, kiv's, and carry its version, as Debian gives every binary
# package built from one source that source's version; cmdline's own version is in its CMake
# and pkg-config files and <cmdline/version.hpp>.
set(KIV_PACKAGE_MAINTAINER "cli_parse maintainers <maintainers@users.noreply.c-seed-ad30d340.example>"
    CACHE STRING "Maintainer field of the Debian packages")

set(CPACK_PACKAGE_NAME kiv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KIV_PACKAGE_MAINTAINER})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL kiv cmdline)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE kiv)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_KIV_PACKAGE_NAME kiv)
set(CPACK_DEBIAN_KIV_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_KIV_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_KIV_DESCRIPTION "command line of an agent messaging and session tool
kiv reads the command line of a tool for messaging, sessions, live agents,
alarms and hooks, and prints what it understood as one line. The package
holds the program, its manual pages and completion for bash, zsh and fish.")

set(CPACK_DEBIAN_CMDLINE_PACKAGE_NAME libcmdline-dev)
set(CPACK_DEBIAN_CMDLINE_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_CMDLINE_DESCRIPTION "declarative command-line parser for C++20 (development files)
cmdline parses a program's command line against a tree of commands and
arguments declared in C++, with help, usage errors, suggestions, shell
completion and manual pages generated from the same tree. The package holds
the headers, the static library, the CMake package (find_package(cmdline))
and the pkg-config file.")

# The Debian parts of each package, added to what the components install: the copyright
# file, the changelog, and manual pages compressed as Debian's policy asks.
# Dated now, or SOURCE_DATE_EPOCH for a reproducible build.
string(TIMESTAMP kiv_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
# The machine-readable copyright file, with the licence's holders and terms read from LICENSE
# (blank lines written " ." as the format asks), so that the two never disagree.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE kiv_license_text)
if(NOT kiv_license_text MATCHES "\nCopyright [(]c[)] ([^\n]+)\n")
  message(FATAL_ERROR "LICENSE has no line 'Copyright (c) <years> <holders>'")
endif()
set(kiv_copyright_holders ${CMAKE_MATCH_1})
# The licence's terms, without its title and copyright line (the Copyright field holds that).
string(FIND "${kiv_license_text}" "Permission is hereby granted" terms)
if(terms EQUAL -1)
  message(FATAL_ERROR "LICENSE holds no MIT licence terms")
endif()
string(SUBSTRING "${kiv_license_text}" ${terms} -1 kiv_license_text)
string(STRIP "${kiv_license_text}" kiv_license_text)
string(REGEX REPLACE "\n\n" "\n.\n" kiv_license_text "${kiv_license_text}")
string(REPLACE "\n" "\n " kiv_license_text " ${kiv_license_text}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
set(CPACK_KIV_DEBIAN_COPYRIGHT ${PROJECT_BINARY_DIR}/debian/copyright)
set(CPACK_KIV_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog)
set(CPACK_KIV_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/finish_staging.cmake)

include(CPack)
