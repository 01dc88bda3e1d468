# SPDX-License-Identifier: MIT
# Installation of kiv: the program (component "kiv", with its manual pages and completion
# scripts, installed beside the program in tools/kiv, and the licence in kiv's documentation
# folder), and kiv's grammar and model as a library with its headers and a CMake package,
# find_package(kiv CONFIG) giving kiv::cli (component "kiv-dev"). cmdline installs itself: its own project's rules, component "cmdline".
include(CMakePackageConfigHelpers)

set(kiv_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kiv)

set_target_properties(kiv_cli PROPERTIES EXPORT_NAME cli)
install(TARGETS kiv_cli EXPORT kiv-targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT kiv-dev
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT kiv-dev
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kiv-dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/cli/include/ ${PROJECT_BINARY_DIR}/cli/generated/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT kiv-dev FILES_MATCHING PATTERN "*.hpp")
install(EXPORT kiv-targets NAMESPACE kiv:: DESTINATION ${kiv_package_dir} FILE kiv-targets.cmake
        COMPONENT kiv-dev)
install(TARGETS kiv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kiv)
set(KIV_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kiv CACHE PATH
    "Where kiv's LICENSE is installed (relative to the prefix)")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${KIV_INSTALL_DOCDIR} COMPONENT kiv)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/package/kiv-config.cmake.in
                              ${PROJECT_BINARY_DIR}/package/kiv-config.cmake INSTALL_DESTINATION ${kiv_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/kiv-config-version.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/kiv-config.cmake ${PROJECT_BINARY_DIR}/package/kiv-config-version.cmake
        DESTINATION ${kiv_package_dir} COMPONENT kiv-dev)
