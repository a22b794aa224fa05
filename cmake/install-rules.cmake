# Installs the date types as the CMake package `data`, with the target
# data::types, and, when this is the top-level project, the program.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# The headers get a folder of their own, so that names as plain as Data.h
# cannot collide with another package's in a shared prefix. Consumers still
# write #include "Data.h", as they do with add_subdirectory.
set(data_include_dir "${CMAKE_INSTALL_INCLUDEDIR}/data")

set(DATA_INSTALL_CMAKEDIR
    "${CMAKE_INSTALL_LIBDIR}/cmake/data"
    CACHE STRING "Where the CMake package files go, relative to the install prefix")
mark_as_advanced(DATA_INSTALL_CMAKEDIR)

install(
  FILES Data.h Sprawdka.h
  DESTINATION "${data_include_dir}"
  COMPONENT data_Development)

install(
  TARGETS data_types
  EXPORT data-targets
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT data_Development
  INCLUDES
  DESTINATION "${data_include_dir}")

write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/data-config-version.cmake" COMPATIBILITY SameMajorVersion)

install(
  FILES cmake/install-config.cmake
  DESTINATION "${DATA_INSTALL_CMAKEDIR}"
  RENAME data-config.cmake
  COMPONENT data_Development)

install(
  FILES "${PROJECT_BINARY_DIR}/data-config-version.cmake"
  DESTINATION "${DATA_INSTALL_CMAKEDIR}"
  COMPONENT data_Development)

install(
  EXPORT data-targets
  NAMESPACE data::
  DESTINATION "${DATA_INSTALL_CMAKEDIR}"
  COMPONENT data_Development)

if(PROJECT_IS_TOP_LEVEL)
  install(TARGETS data_program RUNTIME COMPONENT data_Runtime)
endif()
