# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Release archives, made by `cmake --workflow --preset archives` (or `cpack`
# and `cpack --config CPackSourceConfig.cmake` in a build folder), in the
# build folder's packages/, the folder to publish:
#
# - data-VERSION.tar.gz: the files that git tracks in the commit checked out;
# - data-VERSION-SYSTEM-CPU.tar.gz (.zip for Windows): what `cmake --install`
#   puts in a prefix;
# - data-VERSION.spdx: the source archive's bill of materials, each file with
#   its checksums, licence and copyright;
#
# each with a .sha256 file for `sha256sum -c`. The release's configure
# (DATA_TEST_ARCHIVES), and cpack again before it writes anything, refuse
# with release-tree.cmake a tree whose tracked files have uncommitted
# changes; then cpack clears the archives of other versions. cpack works in the
# build folder's cpack/; reproducible-archive.cmake then writes each archive
# to packages/ again with git, so that its bytes depend on the commit alone,
# not on who builds it, in which folder, or what else lies in the tree.
# The release's configure refuses an edited tree before anything is built
# (no folder to publish is named yet, so nothing is cleared).
set(CPACK_DATA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
if(DATA_TEST_ARCHIVES)
  include(cmake/release-tree.cmake)
endif()

set(CPACK_PACKAGE_NAME data)
set(CPACK_PACKAGE_VENDOR "The data authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/cpack")
set(CPACK_DATA_PUBLISH_DIRECTORY "${PROJECT_BINARY_DIR}/packages")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(data_binary_archive_extension zip)
else()
  set(CPACK_GENERATOR TGZ)
  set(data_binary_archive_extension tar.gz)
endif()
# Kept apart too, as including CPack leaves the source archive's name in
# CPACK_PACKAGE_FILE_NAME.
string(TOLOWER "data-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}"
       data_binary_archive_name)
set(CPACK_PACKAGE_FILE_NAME "${data_binary_archive_name}")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "data-${PROJECT_VERSION}")
# The source archive comes from git, so cpack's own copy of the tree is left
# empty.
set(CPACK_SOURCE_IGNORE_FILES ".*")

set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/release-tree.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/reproducible-archive.cmake")

include(CPack)
