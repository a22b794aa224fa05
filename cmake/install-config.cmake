# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

include("${CMAKE_CURRENT_LIST_DIR}/data-targets.cmake")

# data::module, where the package was built with it and this CMake can build
# the module for the project that imports it.
set(data_module_targets "${CMAKE_CURRENT_LIST_DIR}/data-module-targets.cmake")
if(EXISTS "${data_module_targets}" AND NOT CMAKE_VERSION VERSION_LESS 3.28)
  include("${data_module_targets}")
endif()

# The one component, "module", is found where data::module is.
if(TARGET data::module)
  set(data_module_FOUND TRUE)
else()
  set(data_module_FOUND FALSE)
endif()
foreach(data_component IN LISTS data_FIND_COMPONENTS)
  if(data_FIND_REQUIRED_${data_component} AND NOT data_${data_component}_FOUND)
    set(data_FOUND FALSE)
    if(NOT data_component STREQUAL "module")
      set(data_NOT_FOUND_MESSAGE "data has no component \"${data_component}\", only \"module\".")
    elseif(EXISTS "${data_module_targets}")
      set(data_NOT_FOUND_MESSAGE "data::module needs CMake 3.28 or later.")
    else()
      set(data_NOT_FOUND_MESSAGE "data was built without data::module (DATA_BUILD_MODULE=OFF).")
    endif()
  endif()
endforeach()
