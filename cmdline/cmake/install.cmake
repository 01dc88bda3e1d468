# SPDX-License-Identifier: MIT
# Installation as C++ developers expect it: the static library and its public headers (the
# Unicode part is inside the library, its headers are not installed), the CMake package that
# find_package(cmdline 1.0 CONFIG) reads, a pkg-config file, and the licence in cmdline's
# documentation folder. All in the component "cmdline", so a packager can install it alone.
include(CMakePackageConfigHelpers)

set(cmdline_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/cmdline)
# cmdline's own documentation folder, also when a project of another name adds it (whose
# CMAKE_INSTALL_DOCDIR would be that project's).
set(CMDLINE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/cmdline CACHE PATH
    "Where cmdline's LICENSE is installed (relative to the prefix)")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMDLINE_INSTALL_DOCDIR} COMPONENT cmdline)

install(TARGETS cmdline EXPORT cmdline-targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT cmdline
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT cmdline
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cmdline)
# Whole directories, so that every public header is installed as soon as it exists.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ ${cmdline_generated_dir}/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT cmdline FILES_MATCHING PATTERN "*.hpp")
install(EXPORT cmdline-targets NAMESPACE cmdline:: DESTINATION ${cmdline_package_dir}
        FILE cmdline-targets.cmake COMPONENT cmdline)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/cmdline-config.cmake.in
                              ${PROJECT_BINARY_DIR}/package/cmdline-config.cmake
                              INSTALL_DESTINATION ${cmdline_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/cmdline-config-version.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/cmdline-config.cmake
              ${PROJECT_BINARY_DIR}/package/cmdline-config-version.cmake
        DESTINATION ${cmdline_package_dir} COMPONENT cmdline)

# pkg-config: the prefix is found from where the file lies, so the installed tree may move.
set(cmdline_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  message(FATAL_ERROR "CMDLINE_INSTALL needs a relative CMAKE_INSTALL_LIBDIR, not ${CMAKE_INSTALL_LIBDIR}")
endif()
file(RELATIVE_PATH cmdline_pc_to_prefix /prefix/${cmdline_pc_dir} /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/cmdline.pc.in ${PROJECT_BINARY_DIR}/package/cmdline.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/cmdline.pc DESTINATION ${cmdline_pc_dir} COMPONENT cmdline)
