# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# One check of the release archives in DIRECTORY, named by CHECK:
#
# - checksums: DIRECTORY holds this version's source archive SOURCE_NAME,
#   binary archive BINARY_NAME and bill of materials SOURCE_NAME.spdx, each
#   with a .sha256 file that matches it, and nothing else;
# - source_is_the_commit: the source archive holds exactly the files that git
#   tracks in the commit checked out in SOURCE_DIR, with their contents;
# - binary_is_the_install: the binary archive holds what `cmake --install`
#   puts in a prefix, its PROGRAM prints the line (under EMULATOR), and its
#   STATIC_LIBRARY, if any, is machine code only (with OBJDUMP);
# - lto_consumer: the installed project's consumer (CONSUMER), built with
#   CXX_COMPILER and its LTO option OPTION, finds the unpacked binary
#   archive, links its library and passes its test;
# - fetch_content: a project takes the source archive with FetchContent,
#   pinned by its SHA-256, and refuses it with another;
# - source_builds: unpacked, the source archive passes `cmake --workflow
#   --preset dev`, with every test run: none skipped or disabled;
# - bill_of_materials: SOURCE_NAME.spdx describes the source archive, by
#   name and SHA-256, as a package under the licences in the project's
#   LICENSES/, and names each file in it, no other, with its SHA-1 and
#   SHA-256; every file but the licence texts and .reuse/dep5 is under one
#   of those licences.
#
# WORK is a folder of the check's own; BINARY_DIR and CONFIG name the build
# that cpack packed.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed")
  endif()
endfunction()

# files_in(VARIABLE DIR): the files under DIR, relative to it, sorted.
function(files_in variable dir)
  file(GLOB_RECURSE files RELATIVE "${dir}" LIST_DIRECTORIES false "${dir}/*")
  list(SORT files)
  set(${variable} "${files}" PARENT_SCOPE)
endfunction()

# expect_same(WHAT ACTUAL EXPECTED): the sorted lists ACTUAL and EXPECTED
# are the same, or WHAT fails with what each has that the other lacks.
function(expect_same what actual expected)
  if(NOT actual STREQUAL expected)
    set(extra "${actual}")
    list(REMOVE_ITEM extra ${expected})
    set(lacking "${expected}")
    list(REMOVE_ITEM lacking ${actual})
    message(FATAL_ERROR "${what}: it has [${extra}] where it should have [${lacking}]")
  endif()
endfunction()

# unpack(ARCHIVE DIR): DIR holds ARCHIVE's files and nothing else.
function(unpack archive dir)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  run("${CMAKE_COMMAND}" -E chdir "${dir}" "${CMAKE_COMMAND}" -E tar xf "${archive}")
endfunction()

set(source_archive "${DIRECTORY}/${SOURCE_NAME}.tar.gz")
set(binary_archive "${DIRECTORY}/${BINARY_NAME}.${BINARY_EXTENSION}")
set(spdx_document "${DIRECTORY}/${SOURCE_NAME}.spdx")
set(check_dir "${WORK}/${CHECK}")

if(CHECK STREQUAL "checksums")
  files_in(found "${DIRECTORY}")
  foreach(archive IN ITEMS "${source_archive}" "${binary_archive}" "${spdx_document}")
    get_filename_component(name "${archive}" NAME)
    list(APPEND expected "${name}" "${name}.sha256")
    file(SHA256 "${archive}" actual)
    file(READ "${archive}.sha256" recorded)
    if(NOT recorded MATCHES "^${actual}  ${name}\n?$")
      message(FATAL_ERROR "${name}.sha256 says ${recorded}, the archive's SHA-256 is ${actual}")
    endif()
  endforeach()
  list(SORT expected)
  expect_same("${DIRECTORY} holds other files than the release's" "${found}" "${expected}")

elseif(CHECK STREQUAL "source_is_the_commit")
  # Each file as git's blob id, "ID PATH", one a line.
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" ls-tree -r "--format=%(objectname) %(path)" HEAD
                  OUTPUT_VARIABLE tracked OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  unpack("${source_archive}" "${check_dir}")
  files_in(archived "${check_dir}/${SOURCE_NAME}")
  # Absolute paths: git reads relative ones from the top of any repository
  # that the build folder lies in.
  list(TRANSFORM archived PREPEND "${check_dir}/${SOURCE_NAME}/" OUTPUT_VARIABLE paths)
  list(JOIN paths "\n" paths)
  file(WRITE "${check_dir}.paths" "${paths}\n")
  execute_process(COMMAND "${GIT}" hash-object --no-filters --stdin-paths
                  INPUT_FILE "${check_dir}.paths"
                  OUTPUT_VARIABLE ids OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" ids "${ids}")
  set(found "")
  foreach(path id IN ZIP_LISTS archived ids)
    list(APPEND found "${id} ${path}")
  endforeach()
  list(SORT found)
  string(REPLACE "\n" ";" tracked "${tracked}")
  list(SORT tracked)
  expect_same("${SOURCE_NAME}.tar.gz differs from the commit" "${found}" "${tracked}")

elseif(CHECK STREQUAL "binary_is_the_install")
  file(REMOVE_RECURSE "${check_dir}/installed")
  run("${CMAKE_COMMAND}" --install "${BINARY_DIR}" --prefix "${check_dir}/installed" --config
      "${CONFIG}")
  files_in(installed "${check_dir}/installed")
  unpack("${binary_archive}" "${check_dir}/unpacked")
  files_in(archived "${check_dir}/unpacked/${BINARY_NAME}")
  expect_same("${BINARY_NAME} holds other files than an install" "${archived}" "${installed}")
  set(PROGRAM "${check_dir}/unpacked/${BINARY_NAME}/${PROGRAM}")
  include("${RUN_INSTALLED}")
  if(STATIC_LIBRARY AND OBJDUMP)
    set(LIBRARY "${check_dir}/unpacked/${BINARY_NAME}/${STATIC_LIBRARY}")
    include("${SOURCE_DIR}/tests/packaging/machine_code_only.cmake")
  endif()

elseif(CHECK STREQUAL "lto_consumer")
  set(check_dir "${check_dir}/${CONSUMER}")
  unpack("${binary_archive}" "${check_dir}/unpacked")
  file(REMOVE_RECURSE "${check_dir}/build")
  run("${CTEST}" --build-and-test "${SOURCE_DIR}/tests/packaging/consumers/installed"
      "${check_dir}/build" --build-generator "${GENERATOR}" --build-makeprogram "${MAKE_PROGRAM}"
      --build-config "${CONFIG}" --build-options "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
      "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_PREFIX_PATH=${check_dir}/unpacked/${BINARY_NAME}" "${OPTION}"
      --test-command "${CTEST}" -C "${CONFIG}" --output-on-failure --no-tests=error)

elseif(CHECK STREQUAL "fetch_content")
  # The source archive by its SHA-256, as the README shows, configured
  # without a warning; with another SHA-256 it is refused.
  file(SHA256 "${source_archive}" sha256)
  set(build_and_test
      "${CTEST}" --build-and-test "${SOURCE_DIR}/tests/packaging/consumers/fetched" "${check_dir}"
      --build-generator "${GENERATOR}" --build-makeprogram "${MAKE_PROGRAM}" --build-config
      "${CONFIG}" --build-options "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
      "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DDATA_URL=${source_archive}")
  file(REMOVE_RECURSE "${check_dir}")
  execute_process(COMMAND ${build_and_test} "-DDATA_SHA256=${sha256}" --test-command "${CTEST}" -C
                          "${CONFIG}" --output-on-failure --no-tests=error
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
  if(failed OR output MATCHES "CMake [A-Za-z ]*Warning")
    message(FATAL_ERROR "FetchContent of ${SOURCE_NAME}.tar.gz failed or warned:\n${output}")
  endif()
  string(REGEX REPLACE "." "0" wrong "${sha256}")
  file(REMOVE_RECURSE "${check_dir}")
  execute_process(COMMAND ${build_and_test} "-DDATA_SHA256=${wrong}" OUTPUT_VARIABLE output
                  ERROR_VARIABLE output RESULT_VARIABLE failed)
  if(NOT failed OR NOT output MATCHES "HASH mismatch|does not match expected value")
    message(FATAL_ERROR "FetchContent took ${SOURCE_NAME}.tar.gz with a wrong SHA-256:\n${output}")
  endif()

elseif(CHECK STREQUAL "source_builds")
  unpack("${source_archive}" "${check_dir}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --workflow --preset dev
                  WORKING_DIRECTORY "${check_dir}/${SOURCE_NAME}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
  if(failed OR output MATCHES "\nThe following tests did not run:")
    message(FATAL_ERROR "The source archive's dev workflow failed, or left tests not run:\n${output}")
  endif()

elseif(CHECK STREQUAL "bill_of_materials")
  unpack("${source_archive}" "${check_dir}")
  set(root "${check_dir}/${SOURCE_NAME}")
  files_in(archived "${root}")
  file(READ "${spdx_document}" document)
  # The package: the document's first block after its own.
  string(REGEX MATCH "\n\n(PackageName: [^\n]*\n([^\n]+\n)*)" package "${document}")
  file(SHA256 "${source_archive}" archive_sha256)
  file(GLOB licences RELATIVE "${SOURCE_DIR}/LICENSES" "${SOURCE_DIR}/LICENSES/*.txt")
  list(TRANSFORM licences REPLACE "\\.txt$" "")
  list(JOIN licences " AND " declared)
  foreach(wanted IN ITEMS "PackageFileName: ${SOURCE_NAME}.tar.gz"
                          "PackageChecksum: SHA256: ${archive_sha256}"
                          "PackageLicenseDeclared: ${declared}")
    string(FIND "${package}" "\n${wanted}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${SOURCE_NAME}.spdx: its package lacks \"${wanted}\":\n${package}")
    endif()
  endforeach()

  string(REGEX MATCHALL "FileName: \\./[^\n]*\n([^\n]+\n)*" entries "${document}")
  set(named "")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^FileName: \\./([^\n]*)" ignored "${entry}")
    set(file "${CMAKE_MATCH_1}")
    list(APPEND named "${file}")
    if(NOT EXISTS "${root}/${file}")
      continue()
    endif()
    file(SHA1 "${root}/${file}" sha1)
    file(SHA256 "${root}/${file}" sha256)
    foreach(wanted IN ITEMS "FileChecksum: SHA1: ${sha1}" "FileChecksum: SHA256: ${sha256}")
      string(FIND "${entry}" "\n${wanted}\n" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${SOURCE_NAME}.spdx: ${file} lacks \"${wanted}\":\n${entry}")
      endif()
    endforeach()
    if(NOT file MATCHES "^(LICENSES/|\\.reuse/dep5$|(.*/)?LICENSE$)"
       AND NOT entry MATCHES "\nLicenseInfoInFile: (${declared})\n")
      message(FATAL_ERROR "${SOURCE_NAME}.spdx: ${file} is not under ${declared}:\n${entry}")
    endif()
  endforeach()
  list(SORT named)
  expect_same("${SOURCE_NAME}.spdx names other files than the archive holds" "${named}"
              "${archived}")

else()
  message(FATAL_ERROR "No check named ${CHECK}")
endif()
message(STATUS "archives: ${CHECK}: ok")
