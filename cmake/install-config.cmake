# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

include("${CMAKE_CURRENT_LIST_DIR}/data-targets.cmake")

# data::module, where the package was built with it and this CMake can build
# the module for the project that imports it.
set(data_module_targets "${CMAKE_CURRENT_LIST_DIR}/data-module-targets.cmake")
if(EXISTS "${data_module_targets}" AND NOT CMAKE_VERSION VERSION_LESS 3.28)
  include("${data_module_targets}")
endif()

# data::fmt, asked for as the component "fmt": the date types and {fmt} 9 or
# later, for code that includes DataFmt.h. {fmt} is looked for only then.
if("fmt" IN_LIST data_FIND_COMPONENTS AND NOT TARGET data::fmt)
  find_package(fmt 9 QUIET)
  if(fmt_FOUND)
    add_library(data::fmt INTERFACE IMPORTED)
    set_target_properties(data::fmt PROPERTIES INTERFACE_LINK_LIBRARIES "data::types;fmt::fmt")
  endif()
endif()

# Each component is found where its target is.
foreach(data_component IN ITEMS module fmt)
  if(TARGET data::${data_component})
    set(data_${data_component}_FOUND TRUE)
  else()
    set(data_${data_component}_FOUND FALSE)
  endif()
endforeach()
foreach(data_component IN LISTS data_FIND_COMPONENTS)
  if(data_FIND_REQUIRED_${data_component} AND NOT data_${data_component}_FOUND)
    set(data_FOUND FALSE)
    if(data_component STREQUAL "fmt")
      set(data_NOT_FOUND_MESSAGE
          "data::fmt needs {fmt} 9 or later, which find_package(fmt 9) did not find.")
    elseif(NOT data_component STREQUAL "module")
      set(data_NOT_FOUND_MESSAGE
          "data has no component \"${data_component}\", only \"module\" and \"fmt\".")
    elseif(EXISTS "${data_module_targets}")
      set(data_NOT_FOUND_MESSAGE "data::module needs CMake 3.28 or later.")
    else()
      set(data_NOT_FOUND_MESSAGE "data was built without data::module (DATA_BUILD_MODULE=OFF).")
    endif()
  endif()
endforeach()
