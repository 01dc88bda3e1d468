# Installation: the libraries with their public headers, kiv, and two CMake packages that
# other projects find with find_package(... CONFIG):
#   cmdline  the engine: cmdline::cmdline (with cmdline::unicode, which it links privately)
#   kiv      kiv's grammar and model: kiv::cli (finds cmdline itself)
# Components: "cmdline" is the engine alone, "kiv" adds the grammar and the program.
include(CMakePackageConfigHelpers)

set(kiv_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake)

# A static cmdline links cmdline_unicode privately: its users link it too, so it is exported.
set_target_properties(cmdline_unicode PROPERTIES EXPORT_NAME unicode)
install(TARGETS cmdline cmdline_unicode EXPORT cmdline-targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT cmdline
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT cmdline
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cmdline)
# Whole directories, so that every public header is installed as soon as it exists.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/cmdline/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT cmdline FILES_MATCHING PATTERN "*.hpp")
install(EXPORT cmdline-targets NAMESPACE cmdline:: DESTINATION ${kiv_package_dir}/cmdline
        FILE cmdline-targets.cmake COMPONENT cmdline)

set_target_properties(kiv_cli PROPERTIES EXPORT_NAME cli)
install(TARGETS kiv_cli EXPORT kiv-targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT kiv
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT kiv
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kiv)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/cli/include/ ${PROJECT_BINARY_DIR}/cli/generated/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT kiv FILES_MATCHING PATTERN "*.hpp")
install(EXPORT kiv-targets NAMESPACE kiv:: DESTINATION ${kiv_package_dir}/kiv FILE kiv-targets.cmake
        COMPONENT kiv)
install(TARGETS kiv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kiv)

foreach(package cmdline kiv)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/package/${package}-config.cmake.in
                                ${PROJECT_BINARY_DIR}/package/${package}-config.cmake
                                INSTALL_DESTINATION ${kiv_package_dir}/${package})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/${package}-config-version.cmake
                                   VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/package/${package}-config.cmake
                ${PROJECT_BINARY_DIR}/package/${package}-config-version.cmake
          DESTINATION ${kiv_package_dir}/${package} COMPONENT ${package})
endforeach()
