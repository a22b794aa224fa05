# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# CI's gates, as CMakePresets.json states them: prints the packages that
# every gate needs, then each workflow preset in the file's order, as a gate
# with the Debian packages it needs beyond those, or as no gate, with why.
# Fails for a workflow preset that says neither.
#
#   cmake -D PRESETS=CMakePresets.json -P .ci/gates.cmake
#
# prints lines of the form
#
#   -- common PACKAGE...
#   -- gate NAME PACKAGE,...|-
#   -- ungated NAME WHY
cmake_minimum_required(VERSION 3.21)
file(READ "${PRESETS}" presets)

# list_of(VARIABLE JSON PATH...): the strings of the JSON array at PATH.
function(list_of variable json)
  string(JSON count LENGTH "${json}" ${ARGN})
  set(items "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON item GET "${json}" ${ARGN} ${index})
      list(APPEND items "${item}")
    endforeach()
  endif()
  set(${variable} "${items}" PARENT_SCOPE)
endfunction()

list_of(common "${presets}" vendor data-ci packages)
list(JOIN common " " common)
message(STATUS "common ${common}")

string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${index} name)
  string(JSON why ERROR_VARIABLE no_why GET "${presets}" workflowPresets ${index} vendor data-ci
         ungated)
  string(JSON needs ERROR_VARIABLE no_needs GET "${presets}" workflowPresets ${index} vendor
         data-ci needs)
  if(NOT no_needs)
    list_of(needs "${presets}" workflowPresets ${index} vendor data-ci needs)
    list(JOIN needs "," needs)
    if(needs STREQUAL "")
      set(needs "-")
    endif()
    message(STATUS "gate ${name} ${needs}")
  elseif(NOT no_why)
    message(STATUS "ungated ${name} ${why}")
  else()
    message(FATAL_ERROR "The workflow preset ${name} says neither the packages its gate needs "
                        "(vendor: data-ci: needs) nor why no gate runs it (data-ci: ungated)")
  endif()
endforeach()
