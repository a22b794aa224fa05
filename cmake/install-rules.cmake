# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Installs the date types as the CMake package `data`, with the targets
# data::types and data::fmt (the component "fmt"), the pkg-config files
# data.pc and data-fmt.pc, the licence and, when they are built,
# data::module, the program and its manual page.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# The headers get a folder of their own, so that names as plain as Data.h
# cannot collide with another package's in a shared prefix. Consumers write
# #include <data/Data.h>, which no other package's header can be, or
# #include "Data.h", as with add_subdirectory: both folders are searched.
set(data_include_dir "${CMAKE_INSTALL_INCLUDEDIR}/data")

# Empty means <libdir>/cmake/data, so that the package follows a libdir
# chosen again on a later configure.
set(DATA_INSTALL_CMAKEDIR
    ""
    CACHE STRING "Where the CMake package files go (empty: <libdir>/cmake/data)")
mark_as_advanced(DATA_INSTALL_CMAKEDIR)
set(data_cmake_dir "${DATA_INSTALL_CMAKEDIR}")
if(NOT data_cmake_dir)
  set(data_cmake_dir "${CMAKE_INSTALL_LIBDIR}/cmake/data")
endif()

install(
  FILES ${data_headers}
  DESTINATION "${data_include_dir}"
  COMPONENT data_Development)

install(
  TARGETS data_types
  EXPORT data-targets
  RUNTIME COMPONENT data_Runtime
  LIBRARY COMPONENT data_Runtime NAMELINK_COMPONENT data_Development
  ARCHIVE COMPONENT data_Development
  INCLUDES
  DESTINATION "${data_include_dir}" "${CMAKE_INSTALL_INCLUDEDIR}")

write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/data-config-version.cmake" COMPATIBILITY SameMajorVersion)

install(
  FILES cmake/install-config.cmake
  DESTINATION "${data_cmake_dir}"
  RENAME data-config.cmake
  COMPONENT data_Development)

install(
  FILES "${PROJECT_BINARY_DIR}/data-config-version.cmake"
  DESTINATION "${data_cmake_dir}"
  COMPONENT data_Development)

install(
  EXPORT data-targets
  NAMESPACE data::
  DESTINATION "${data_cmake_dir}"
  COMPONENT data_Development)

# The module's interface unit goes beside the headers it includes; CMake
# compiles it again in each project that imports it. Its export is a file of
# its own, which data-config.cmake reads only in CMake 3.28 and later.
if(TARGET data_module)
  install(
    TARGETS data_module
    EXPORT data-module-targets
    ARCHIVE COMPONENT data_Development
    FILE_SET CXX_MODULES DESTINATION "${data_include_dir}" COMPONENT data_Development)
  install(
    EXPORT data-module-targets
    NAMESPACE data::
    DESTINATION "${data_cmake_dir}"
    CXX_MODULES_DIRECTORY module
    COMPONENT data_Development)
endif()

# data.pc finds the prefix from its own folder, so it stays right when the
# prefix is chosen only at install time (cmake --install --prefix DIR) or
# moved afterwards. Installed into /usr it names the system's own folders
# instead, which pkg-config then leaves off the command lines it prints.
set(data_pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
foreach(kind IN ITEMS relocatable system)
  if(kind STREQUAL "system")
    set(data_pc_prefix "/usr")
  elseif(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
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
  configure_file(cmake/data.pc.in "${PROJECT_BINARY_DIR}/pkgconfig/${kind}/data.pc" @ONLY)
endforeach()
if(NOT IS_ABSOLUTE "${data_pc_dir}")
  set(data_pc_dir "\${CMAKE_INSTALL_PREFIX}/${data_pc_dir}")
endif()
install(
  CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(data_pc_kind system)
  else()
    set(data_pc_kind relocatable)
  endif()
  file(INSTALL \"${PROJECT_BINARY_DIR}/pkgconfig/\${data_pc_kind}/data.pc\"
       DESTINATION \"${data_pc_dir}\")"
  COMPONENT data_Development)

# data-fmt.pc: the date types with {fmt}, for code that includes DataFmt.h.
# It names no folder, so one file serves every prefix.
configure_file(cmake/data-fmt.pc.in "${PROJECT_BINARY_DIR}/pkgconfig/data-fmt.pc" @ONLY)
install(
  FILES "${PROJECT_BINARY_DIR}/pkgconfig/data-fmt.pc"
  DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig"
  COMPONENT data_Development)

# The licence goes to a folder named after this project whatever the name
# of the project that includes it, whose own licence may sit in its DOCDIR.
install(
  FILES LICENSES/MIT.txt
  DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/data"
  RENAME LICENSE
  COMPONENT data_Runtime)

if(DATA_BUILD_PROGRAM)
  # A shared libdata_types is found by the installed program through a
  # RUNPATH: relative to the program when bin and lib are both inside the
  # prefix, so that the prefix can move; the library folder itself when it
  # is absolute; none when the folder is one the system searches anyway.
  set(data_implicit_dirs ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES}
                         ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
  if(data_types_type STREQUAL "SHARED_LIBRARY" AND NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST
                                                   data_implicit_dirs)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
      set(data_rpath "${CMAKE_INSTALL_LIBDIR}")
    else()
      if(APPLE)
        set(data_rpath "@loader_path")
      else()
        set(data_rpath "$ORIGIN")
      endif()
      file(RELATIVE_PATH data_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}"
           "${CMAKE_INSTALL_FULL_LIBDIR}")
      if(data_bin_to_lib)
        string(APPEND data_rpath "/${data_bin_to_lib}")
      endif()
    endif()
    set_target_properties(data_program PROPERTIES INSTALL_RPATH "${data_rpath}")
  endif()
  install(TARGETS data_program RUNTIME COMPONENT data_Runtime)
  install(
    FILES data.1
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
    COMPONENT data_Runtime)
endif()
