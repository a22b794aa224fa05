# Installs the date types as the CMake package `data`, with the target
# data::types, a pkg-config file data.pc, the licence and, when it is built,
# the program.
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
  RUNTIME COMPONENT data_Runtime
  LIBRARY COMPONENT data_Runtime NAMELINK_COMPONENT data_Development
  ARCHIVE COMPONENT data_Development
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

# data.pc finds the prefix from its own folder, so it stays right when the
# prefix is chosen only at install time (cmake --install --prefix DIR).
set(data_pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(data_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  string(REGEX REPLACE "[^/]+" ".." data_pc_up "${data_pc_dir}")
  set(data_pc_prefix "\${pcfiledir}/${data_pc_up}")
endif()
foreach(dir IN ITEMS LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(data_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(data_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(cmake/data.pc.in "${PROJECT_BINARY_DIR}/data.pc" @ONLY)
install(
  FILES "${PROJECT_BINARY_DIR}/data.pc"
  DESTINATION "${data_pc_dir}"
  COMPONENT data_Development)

install(
  FILES LICENSE
  DESTINATION "${CMAKE_INSTALL_DOCDIR}"
  COMPONENT data_Runtime)

if(DATA_BUILD_PROGRAM)
  # A shared libdata_types is found by the installed program through the
  # prefix's library folder, wherever the prefix has been put.
  get_target_property(data_types_type data_types TYPE)
  if(data_types_type STREQUAL "SHARED_LIBRARY")
    if(APPLE)
      set(data_origin "@loader_path")
    else()
      set(data_origin "$ORIGIN")
    endif()
    set(data_bin_to_lib "${CMAKE_INSTALL_LIBDIR}")
    cmake_path(RELATIVE_PATH data_bin_to_lib BASE_DIRECTORY "${CMAKE_INSTALL_BINDIR}")
    set_target_properties(data_program PROPERTIES INSTALL_RPATH "${data_origin}/${data_bin_to_lib}")
  endif()
  install(TARGETS data_program RUNTIME COMPONENT data_Runtime)
endif()
