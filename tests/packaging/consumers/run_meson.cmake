# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Configures the Meson project SOURCE_DIR afresh in BINARY_DIR, then builds
# and tests it. The compiler, flags and pkg-config path come from the
# environment (CXX, CXXFLAGS, LDFLAGS, PKG_CONFIG_PATH); given a CROSS_FILE,
# Meson builds for that file's machine and takes the flags and the pkg-config
# path as options, since it reads the environment's for the build machine only.
#
# Given a SUBPROJECT_DATA, the project is copied to BINARY_DIR with that
# folder as its subprojects/data.
#
#   cmake -D MESON=meson -D SOURCE_DIR=... -D BINARY_DIR=... [-D CROSS_FILE=...]
#         [-D SUBPROJECT_DATA=...] -P run_meson.cmake
set(options "")
if(CROSS_FILE)
  set(options --cross-file "${CROSS_FILE}" "-Dcpp_args=$ENV{CXXFLAGS}"
              "-Dcpp_link_args=$ENV{LDFLAGS}" "-Dpkg_config_path=$ENV{PKG_CONFIG_PATH}")
endif()
file(REMOVE_RECURSE "${BINARY_DIR}")
if(SUBPROJECT_DATA)
  get_filename_component(name "${SOURCE_DIR}" NAME)
  file(COPY "${SOURCE_DIR}" "${SOURCE_DIR}/../check_types.cpp" DESTINATION "${BINARY_DIR}.source")
  file(MAKE_DIRECTORY "${BINARY_DIR}.source/${name}/subprojects")
  file(CREATE_LINK "${SUBPROJECT_DATA}" "${BINARY_DIR}.source/${name}/subprojects/data" SYMBOLIC)
  set(SOURCE_DIR "${BINARY_DIR}.source/${name}")
endif()
execute_process(COMMAND "${MESON}" setup ${options} "${BINARY_DIR}" "${SOURCE_DIR}"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${MESON}" test -C "${BINARY_DIR}" --print-errorlogs
                COMMAND_ERROR_IS_FATAL ANY)
