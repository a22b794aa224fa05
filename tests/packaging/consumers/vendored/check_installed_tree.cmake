# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Installs the parent's build BINARY_DIR (configuration CONFIG) into a fresh
# STAGE, then checks it: the parent's own licence and program are there and
# untouched, and the vendored project's files are there only when
# DATA_INSTALL is on.
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARY_DIR}" --prefix "${STAGE}" --config
                        "${CONFIG}" COMMAND_ERROR_IS_FATAL ANY)

file(READ "${PARENT_LICENSE}" expected)
file(READ "${STAGE}/${PARENT_DOCDIR}/LICENSE" installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "The parent's licence was overwritten with:\n${installed}")
endif()
file(GLOB program "${STAGE}/bin/data" "${STAGE}/bin/data.exe")
if(NOT program)
  message(FATAL_ERROR "The parent's program is missing from ${STAGE}/bin")
endif()

file(GLOB_RECURSE all RELATIVE "${STAGE}" "${STAGE}/*")
set(data_files "")
foreach(file IN LISTS all)
  if(file MATCHES "(^|/)(data/|cmake/data/|data\\.pc$|(lib)?data_(types|module))")
    list(APPEND data_files "${file}")
  endif()
endforeach()

if(DATA_INSTALL)
  foreach(wanted IN ITEMS include/data/Data.h include/data/Sprawdka.h share/doc/data/LICENSE)
    if(NOT EXISTS "${STAGE}/${wanted}")
      message(FATAL_ERROR "DATA_INSTALL=ON installed no ${wanted}:\n${all}")
    endif()
  endforeach()
  message(STATUS "Installed with the parent: ${data_files}")
elseif(data_files)
  message(FATAL_ERROR "DATA_INSTALL=OFF still installed: ${data_files}")
endif()
