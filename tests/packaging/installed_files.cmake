# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Fails unless the files under PREFIX are exactly those that the table in
# HACKING.md ("| installed file | in which builds |") names for this build:
# none missing, moved or extra. KINDS lists what the build is: static or
# shared, ELF or Windows, and module when it has the module. A name with
# <config> or <Config> stands for each configuration installed, CONFIG
# among them.
#
#   cmake -D HACKING=HACKING.md -D PREFIX=... -D "KINDS=static;ELF"
#         -D BINDIR=bin -D LIBDIR=lib -D INCLUDEDIR=include -D MANDIR=...
#         -D DATAROOTDIR=share -D CMAKEDIR=lib/cmake/data -D EXE=
#         -D CONFIG=Debug -D SOVERSION=1 -D VERSION=2.0.0 -P installed_files.cmake
cmake_minimum_required(VERSION 3.21)

file(STRINGS "${HACKING}" lines)
set(in_table FALSE)
set(rows "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\| installed file \\| in which builds \\|$")
    set(in_table TRUE)
  elseif(in_table AND line MATCHES "^\\|---")
  elseif(in_table AND line MATCHES "^\\| `([^`]+)` \\| ([^|]+) \\|$")
    list(APPEND rows "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
  elseif(in_table)
    break()
  endif()
endforeach()
if(NOT rows)
  message(FATAL_ERROR "${HACKING} has no table of installed files")
endif()

string(TOLOWER "${CONFIG}" config)
set(expected "")
set(patterns "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "\\|.*" "" path "${row}")
  string(REGEX REPLACE ".*\\|" "" builds "${row}")
  string(STRIP "${builds}" builds)
  if(NOT builds STREQUAL "every build")
    string(REPLACE ", " ";" wanted "${builds}")
    set(applies TRUE)
    foreach(kind IN LISTS wanted)
      if(NOT kind IN_LIST KINDS)
        set(applies FALSE)
      endif()
    endforeach()
    if(NOT applies)
      continue()
    endif()
  endif()
  foreach(placeholder IN ITEMS bindir libdir includedir mandir datarootdir cmakedir exe soversion
                               version)
    string(TOUPPER "${placeholder}" variable)
    string(REPLACE "<${placeholder}>" "${${variable}}" path "${path}")
  endforeach()
  # The file of this configuration must be there; those of others may be.
  string(REPLACE "<config>" "${config}" this_config "${path}")
  string(REPLACE "<Config>" "${CONFIG}" this_config "${this_config}")
  list(APPEND expected "${this_config}")
  if(NOT this_config STREQUAL path)
    string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${path}")
    string(REGEX REPLACE "<[Cc]onfig>" "[A-Za-z]+" pattern "${pattern}")
    list(APPEND patterns "^${pattern}$")
  endif()
endforeach()

file(GLOB_RECURSE installed RELATIVE "${PREFIX}" LIST_DIRECTORIES false "${PREFIX}/*")
set(missing "")
foreach(path IN LISTS expected)
  if(NOT path IN_LIST installed)
    list(APPEND missing "${path}")
  endif()
endforeach()
set(extra "")
foreach(path IN LISTS installed)
  if(path IN_LIST expected)
    continue()
  endif()
  set(matched FALSE)
  foreach(pattern IN LISTS patterns)
    if(path MATCHES "${pattern}")
      set(matched TRUE)
    endif()
  endforeach()
  if(NOT matched)
    list(APPEND extra "${path}")
  endif()
endforeach()

if(missing OR extra)
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "The install in ${PREFIX} differs from the table in ${HACKING}.\n"
                      "Missing:\n  ${missing}\nNot in the table:\n  ${extra}")
endif()
list(LENGTH expected count)
message(STATUS "The install holds the ${count} files the table names for ${KINDS}.")
