# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# A packager's install: BINARY_DIR installed with DESTDIR into STAGE, at the
# prefix it was configured with. The program's RUNPATH is none for a static
# build or a library folder the system searches anyway (LIBDIR relative under
# /usr), the library folder itself when LIBDIR is absolute, and the way from
# BINDIR to LIBDIR otherwise. data.pc names the system's folders under /usr,
# the configured prefix with an absolute LIBDIR, and folders relative to
# its own otherwise.
#
#   cmake -D BINARY_DIR=... -D CONFIG=Release -D STAGE=... -D PREFIX=/usr
#         -D BINDIR=bin -D LIBDIR=lib -D SHARED=ON -D PROGRAM=data
#         -D READELF=readelf [-D PKG_CONFIG=pkg-config] -P staged_install.cmake
file(REMOVE_RECURSE "${STAGE}")
set(ENV{DESTDIR} "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARY_DIR}" --config "${CONFIG}"
                COMMAND_ERROR_IS_FATAL ANY)
unset(ENV{DESTDIR})

if(IS_ABSOLUTE "${LIBDIR}")
  set(libdir "${LIBDIR}")
else()
  set(libdir "${PREFIX}/${LIBDIR}")
endif()
if(NOT SHARED OR (PREFIX STREQUAL "/usr" AND NOT IS_ABSOLUTE "${LIBDIR}"))
  set(expected "")
elseif(IS_ABSOLUTE "${LIBDIR}")
  set(expected "${LIBDIR}")
else()
  file(RELATIVE_PATH expected "${PREFIX}/${BINDIR}" "${libdir}")
  set(expected "$ORIGIN/${expected}")
endif()

set(program "${STAGE}${PREFIX}/${BINDIR}/${PROGRAM}")
execute_process(COMMAND "${READELF}" --dynamic --wide "${program}" OUTPUT_VARIABLE dynamic
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\\((RUNPATH|RPATH)\\)[^\n]*\\[([^]\n]*)\\]" ignored "${dynamic}")
set(runpath "${CMAKE_MATCH_2}")
if(NOT runpath STREQUAL expected)
  message(FATAL_ERROR "${program} has the RUNPATH '${runpath}', expected '${expected}'")
endif()
message(STATUS "${program}: RUNPATH '${runpath}'")

if(PKG_CONFIG)
  set(ENV{PKG_CONFIG_PATH} "${STAGE}${libdir}/pkgconfig")
  execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs data OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  # Both <data/Data.h> and "Data.h" are found; pkg-config leaves out the
  # system's own /usr/include.
  if(PREFIX STREQUAL "/usr" AND NOT IS_ABSOLUTE "${LIBDIR}")
    set(expected "-I/usr/include/data -ldata_types")
  elseif(IS_ABSOLUTE "${LIBDIR}")
    set(expected "-I${PREFIX}/include/data -I${PREFIX}/include -L${LIBDIR} -ldata_types")
  else()
    set(expected "-I${STAGE}${PREFIX}/include/data -I${STAGE}${PREFIX}/include -L${STAGE}${libdir} -ldata_types")
  endif()
  # A relocatable data.pc gives folders under its own, with ".." in them.
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(normal "")
  foreach(flag IN LISTS flags)
    if(flag MATCHES "^-[IL](/.*)")
      set(path "${CMAKE_MATCH_1}")
      cmake_path(NORMAL_PATH path)
      string(REGEX REPLACE "^(-[IL]).*" "\\1${path}" flag "${flag}")
    endif()
    list(APPEND normal "${flag}")
  endforeach()
  list(JOIN normal " " flags)
  if(NOT flags STREQUAL expected)
    message(FATAL_ERROR "pkg-config --cflags --libs data gives '${flags}', expected '${expected}'")
  endif()
  message(STATUS "data.pc: ${flags}")
endif()
