# `cmake --install BUILD --component library --prefix DIR` installs the scene library for other projects: its
# headers in include/, libyrt.a in lib/, and in lib/cmake/YRT a package configuration, from which
# `find_package(YRT CONFIG)` gives the target YRT::yrt. The headers include only each other and the standard
# library's; the float parser is compiled into libyrt.a, so that a project that links it needs none.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(YRT_PACKAGE_FOLDER ${CMAKE_INSTALL_LIBDIR}/cmake/YRT)

install(TARGETS yrt EXPORT YRTTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/YRT ${PROJECT_SOURCE_DIR}/src/qvtl
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT library FILES_MATCHING PATTERN "*.h")
install(EXPORT YRTTargets NAMESPACE YRT:: DESTINATION ${YRT_PACKAGE_FOLDER} COMPONENT library)

set(package ${PROJECT_BINARY_DIR}/package)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/YRTConfig.cmake.in ${package}/YRTConfig.cmake
    INSTALL_DESTINATION ${YRT_PACKAGE_FOLDER})
# Versions of one major number serve each other. The file also refuses a project of another pointer size.
write_basic_package_version_file(${package}/YRTConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${package}/YRTConfig.cmake ${package}/YRTConfigVersion.cmake DESTINATION ${YRT_PACKAGE_FOLDER}
    COMPONENT library)
