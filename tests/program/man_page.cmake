# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Fails when groff finds anything to warn about in the manual page PAGE.
#
#   cmake -D GROFF=groff -D PAGE=data.1 -P man_page.cmake
execute_process(
  COMMAND "${GROFF}" -man -ww -z "${PAGE}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE warnings
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT out STREQUAL "" OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE}: status ${status}\n${out}${warnings}")
endif()
