# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Refuses a tree whose tracked files differ from the commit, whose archives
# would not be of the commit (the binary one is built from the working tree,
# the source one from the commit): included by the configure of a release
# (DATA_TEST_ARCHIVES, the archives presets), so that nothing is built, and
# run by cpack again before it writes an archive. There it then clears the
# folder to publish (CPACK_DATA_PUBLISH_DIRECTORY) of the archives of other
# versions: what it holds is one release.
find_program(git git REQUIRED)
execute_process(
  COMMAND "${git}" -C "${CPACK_DATA_SOURCE_DIR}" status --porcelain --untracked-files=no
  OUTPUT_VARIABLE changed COMMAND_ERROR_IS_FATAL ANY)
if(changed)
  message(FATAL_ERROR "The tracked files differ from the commit, so the archives would not "
                      "be of the commit: commit or stash these first:\n${changed}")
endif()
if(NOT CPACK_DATA_PUBLISH_DIRECTORY)
  return()
endif()

file(MAKE_DIRECTORY "${CPACK_DATA_PUBLISH_DIRECTORY}")
file(GLOB others "${CPACK_DATA_PUBLISH_DIRECTORY}/*")
list(FILTER others EXCLUDE REGEX
     "/data-${CPACK_PACKAGE_VERSION}(-[^/]*)?\\.(tar\\.gz|zip|spdx)(\\.sha256)?$")
if(others)
  file(REMOVE_RECURSE ${others})
  message(STATUS "Removed what is not of this release: ${others}")
endif()
