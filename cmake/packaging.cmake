# Release archives, made with `cpack` in a build folder:
#
# - package_source: data-VERSION.tar.gz, the sources without .git or any build
#   folder;
# - package: data-VERSION-SYSTEM-CPU.tar.gz (.zip for Windows), what
#   `cmake --install` puts in a prefix;
#
# each with a .sha256 file for `sha256sum -c`. Files in the archives are
# dated SOURCE_DATE_EPOCH, by default the date of the last commit, so that the
# same sources give the same bytes.
set(CPACK_PACKAGE_NAME data)
set(CPACK_PACKAGE_VENDOR "The data authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_VERBATIM_VARIABLES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
string(TOLOWER "data-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}"
       CPACK_PACKAGE_FILE_NAME)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "data-${PROJECT_VERSION}")
function(data_path_regex variable path)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" escaped "${path}")
  set(${variable} "^${escaped}" PARENT_SCOPE)
endfunction()
data_path_regex(source "${PROJECT_SOURCE_DIR}")
data_path_regex(binary "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "${source}/\\.git(/|$)" "${source}/build/" "${binary}/"
                              "${source}/CMakeUserPresets\\.json$")

set(data_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT data_epoch AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE data_epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
set(DATA_SOURCE_DATE_EPOCH "${data_epoch}")
configure_file(cmake/cpack-config.cmake.in "${PROJECT_BINARY_DIR}/cpack-config.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/cpack-config.cmake")

include(CPack)
