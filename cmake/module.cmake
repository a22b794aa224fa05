# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# The date types as the C++20 named module `data`, for code that writes
# `import data;`: the target data::module, built on data::types.
#
# data_module_unsupported says why this CMake, generator and compiler cannot
# build the module, or is empty where they can. CMake sets
# CMAKE_CXX_SCANDEP_SOURCE for the compilers whose dependency scanner it
# knows.
set(data_module_unsupported "")
if(CMAKE_VERSION VERSION_LESS 3.28)
  set(data_module_unsupported "CMake ${CMAKE_VERSION} builds no C++ modules (3.28 and later do)")
elseif(NOT CMAKE_GENERATOR MATCHES "^Ninja|^Visual Studio (1[7-9]|[2-9][0-9])")
  set(data_module_unsupported
      "the ${CMAKE_GENERATOR} generator builds no C++ modules (Ninja and Visual Studio 2022 do)")
elseif(NOT CMAKE_CXX_SCANDEP_SOURCE)
  string(CONCAT data_module_unsupported
                "CMake cannot scan C++ modules with ${CMAKE_CXX_COMPILER_ID} "
                "${CMAKE_CXX_COMPILER_VERSION} (it can with MSVC 19.34, Clang 16, GCC 14 and later)")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT CMAKE_CXX_COMPILER_CLANG_SCAN_DEPS)
  string(REGEX MATCH "^[0-9]+" major "${CMAKE_CXX_COMPILER_VERSION}")
  string(CONCAT data_module_unsupported "clang-scan-deps for Clang ${CMAKE_CXX_COMPILER_VERSION} "
                                        "was not found (Debian: clang-tools-${major})")
endif()

if(NOT DATA_BUILD_MODULE)
  return()
endif()
if(data_module_unsupported)
  message(FATAL_ERROR "DATA_BUILD_MODULE is ON, but ${data_module_unsupported}.")
endif()

# A static library whatever BUILD_SHARED_LIBS says: its one object holds
# only the module's empty initializer, so it needs no LTO, no hardening and
# no SONAME of its own, and is position-independent for shared libraries
# that import it. The classes' code stays in data::types, which code that
# includes the headers links too. (Clang refuses a compiled module built
# with other code-generation flags, -fcf-protection among them, than the
# source that imports it.)
add_library(data_module STATIC)
add_library(data::module ALIAS data_module)
target_sources(data_module PUBLIC FILE_SET CXX_MODULES FILES data.cppm)
target_link_libraries(data_module PUBLIC data_types)
target_compile_features(data_module PUBLIC cxx_std_20)
set_target_properties(data_module PROPERTIES EXPORT_NAME module POSITION_INDEPENDENT_CODE ON
                                             INTERPROCEDURAL_OPTIMIZATION OFF)
