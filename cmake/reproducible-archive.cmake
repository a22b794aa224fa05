# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Run by cpack once it has made an archive: writes the archive again with
# `git archive`, which records no owner and no build folder and dates every
# file alike, so that the bytes depend on the commit alone, to the folder to
# publish (CPACK_DATA_PUBLISH_DIRECTORY) with its .sha256 file. A source archive
# holds the files that git tracks in the commit checked out; a binary
# archive, the files that cpack staged, committed under a fixed name and date
# to a repository of its own. The source archive gets its bill of materials
# (bill-of-materials.cmake).
#
# Needs git, and the project's sources in a git checkout.
find_program(git git REQUIRED)

# The user's and the system's git configuration are replaced by this one:
# files readable by all and writable by the owner alone, whatever the umask.
set(config "${CPACK_TOPLEVEL_DIRECTORY}/archive.gitconfig")
file(WRITE "${config}" "[tar]\n\tumask = 022\n")

# run_git(VARIABLE ARGUMENT...) runs git with that configuration, in UTC (a
# zip archive holds local times), and stores what it prints in VARIABLE.
function(run_git variable)
  execute_process(
    COMMAND
      "${CMAKE_COMMAND}" -E env TZ=UTC GIT_CONFIG_NOSYSTEM=1 "GIT_CONFIG_GLOBAL=${config}"
      GIT_AUTHOR_NAME=data GIT_AUTHOR_EMAIL=data GIT_COMMITTER_NAME=data GIT_COMMITTER_EMAIL=data
      "GIT_AUTHOR_DATE=${epoch} +0000" "GIT_COMMITTER_DATE=${epoch} +0000" "${git}" ${ARGN}
    OUTPUT_VARIABLE output
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()

set(sources "${CPACK_DATA_SOURCE_DIR}")
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch)
  run_git(epoch -C "${sources}" log -1 --format=%ct)
endif()

foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(file_name "${archive}" NAME)
  string(REGEX MATCH "^(.*)\\.(tar\\.gz|zip)$" matched "${file_name}")
  set(name "${CMAKE_MATCH_1}")
  set(format "${CMAKE_MATCH_2}")

  if(name STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
    run_git(repository -C "${sources}" rev-parse --absolute-git-dir)
    set(commit HEAD)
  else()
    set(repository "${CPACK_TOPLEVEL_DIRECTORY}/${name}.git")
    file(REMOVE_RECURSE "${repository}")
    run_git(ignored init --quiet --bare "${repository}")
    run_git(ignored "--git-dir=${repository}" "--work-tree=${CPACK_TEMPORARY_DIRECTORY}" add --all
            --force)
    run_git(tree "--git-dir=${repository}" write-tree)
    run_git(commit "--git-dir=${repository}" commit-tree "${tree}" -m "${name}")
  endif()
  set(archive "${CPACK_DATA_PUBLISH_DIRECTORY}/${file_name}")
  run_git(ignored "--git-dir=${repository}" archive "--format=${format}" "--prefix=${name}/"
          "--output=${archive}" "${commit}")
  file(SHA256 "${archive}" sha256)
  file(WRITE "${archive}.sha256" "${sha256}  ${file_name}\n")
  message(STATUS "${file_name}: written by git archive to ${CPACK_DATA_PUBLISH_DIRECTORY}")
  if(name STREQUAL CPACK_SOURCE_PACKAGE_FILE_NAME)
    execute_process(
      COMMAND
        "${CMAKE_COMMAND}" "-DARCHIVE=${archive}" "-DVENDOR=${CPACK_PACKAGE_VENDOR}"
        "-DSUMMARY=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" "-DEPOCH=${epoch}"
        "-DWORK=${CPACK_TOPLEVEL_DIRECTORY}/bill-of-materials" -P
        "${CMAKE_CURRENT_LIST_DIR}/bill-of-materials.cmake" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
