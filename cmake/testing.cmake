# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# How a test that cannot run is handled. A test that cannot run in a build
# by the build's nature (a static library has no ABI to compare, a cross
# build no native compiler) is not registered there, and the configure says
# so. A test that needs a tool which is not installed is registered as
# skipped, with the package to install; but where CI is set in the
# environment, as CI services and .ci/run set it, the missing tool stops the
# configure: CI installs every tool its builds use, and skips nothing.

# data_test_not_here(NAME REASON): NAME is not registered in this build.
function(data_test_not_here name reason)
  message(STATUS "Test ${name} is not registered: ${reason}")
endfunction()

# data_test_needs(NAME TOOL PACKAGE): NAME cannot run without TOOL, which
# Debian's PACKAGE installs.
function(data_test_needs name tool package)
  set(reason "needs ${tool} (Debian: apt-get install ${package})")
  if("$ENV{CI}")
    message(FATAL_ERROR "Test ${name} ${reason}, and CI skips nothing.")
  endif()
  message(STATUS "Test ${name} is skipped: ${reason}")
  add_test(NAME ${name} COMMAND "${CMAKE_COMMAND}" -E echo "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()
