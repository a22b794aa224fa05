# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Writes NAME.spdx, an SPDX 2.3 document (tag-value) of the source archive
# ARCHIVE (NAME.tar.gz, NAME being PACKAGE-VERSION), with its .sha256 file,
# beside the archive. reproducible-archive.cmake runs it once git has
# written the archive; it runs on an archive alone too:
#
#   cmake -D ARCHIVE=build/archives/packages/data-1.1.0.tar.gz
#         -D "VENDOR=The data authors" -D "SUMMARY=..." [-D EPOCH=...]
#         [-D WORK=folder] -P cmake/bill-of-materials.cmake
#
# EPOCH, the document's date in seconds since 1970, is by default that of
# the archive's files, which git dates with the commit; WORK, where the
# archive is unpacked, is by default a folder beside the archive, removed
# afterwards.
#
# The document describes one package, the archive, and each file in it: its
# SHA-1 and SHA-256, and the licence and copyright that reuse reads from its
# SPDX header or .reuse/dep5. The licence texts and dep5 itself, which reuse
# does not cover, say NOASSERTION. The package declares the licences in
# LICENSES/. Nothing in it depends on when or where it is written: its date
# is the commit's and its namespace names the archive's SHA-256.
#
# Needs reuse (Debian: apt-get install reuse).
cmake_minimum_required(VERSION 3.21)
find_program(reuse reuse REQUIRED)
find_program(git git REQUIRED)
foreach(required IN ITEMS ARCHIVE VENDOR SUMMARY)
  if(NOT ${required})
    message(FATAL_ERROR "bill-of-materials.cmake needs -D ${required}=...")
  endif()
endforeach()
get_filename_component(archive "${ARCHIVE}" ABSOLUTE)
get_filename_component(directory "${archive}" DIRECTORY)
get_filename_component(name "${archive}" NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" name "${name}")
string(REGEX MATCH "^(.*)-([^-]*)$" ignored "${name}")
set(package "${CMAKE_MATCH_1}")
set(version "${CMAKE_MATCH_2}")

set(unpacked "${WORK}")
if(NOT unpacked)
  set(unpacked "${directory}/${name}.spdx.work")
endif()
file(REMOVE_RECURSE "${unpacked}")
file(MAKE_DIRECTORY "${unpacked}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${archive}" WORKING_DIRECTORY "${unpacked}"
                COMMAND_ERROR_IS_FATAL ANY)
set(root "${unpacked}/${name}")
file(GLOB_RECURSE files RELATIVE "${root}" LIST_DIRECTORIES false "${root}/*")
list(SORT files)
set(epoch "${EPOCH}")
if(NOT epoch)
  list(GET files 0 first)
  file(TIMESTAMP "${root}/${first}" epoch "%s" UTC)
endif()
# A repository of its own, lest reuse read the files as part of one around
# the build folder, which ignores them.
execute_process(COMMAND "${git}" init --quiet "${root}" COMMAND_ERROR_IS_FATAL ANY)

# What reuse says of each file it covers: LicenseInfoInFile and
# FileCopyrightText lines, by file name.
execute_process(COMMAND "${reuse}" --root "${root}" spdx OUTPUT_VARIABLE reuse_document
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${reuse}" --version OUTPUT_VARIABLE reuse_version
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^reuse " "" reuse_version "${reuse_version}")
string(REPLACE "\n\n" ";" blocks "${reuse_document}")
foreach(block IN LISTS blocks)
  if(block MATCHES "FileName: \\./([^\n]*)")
    string(SHA1 key "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "\n(LicenseInfoInFile: [^\n]*|FileCopyrightText: <text>[^<]*</text>)"
                 facts_${key} "${block}")
  endif()
endforeach()

file(GLOB licence_texts RELATIVE "${root}/LICENSES" "${root}/LICENSES/*.txt")
list(TRANSFORM licence_texts REPLACE "\\.txt$" "")
list(SORT licence_texts)
list(JOIN licence_texts " AND " declared)

set(entries "")
set(relationships "")
set(file_sha1s "")
set(licences "")
set(copyrights "")
foreach(file IN LISTS files)
  string(SHA1 key "${file}")
  file(SHA1 "${root}/${file}" sha1)
  file(SHA256 "${root}/${file}" sha256)
  list(APPEND file_sha1s "${sha1}")
  set(facts "${facts_${key}}")
  if(NOT facts)
    set(facts "\nLicenseInfoInFile: NOASSERTION;\nFileCopyrightText: NOASSERTION")
  endif()
  set(file_facts "")
  foreach(fact IN LISTS facts)
    if(fact MATCHES "^\nFileCopyrightText: <text>(.*)</text>$")
      # The notices less their SPDX tag, spelt as a pattern so that reuse
      # does not take this line for a notice.
      string(REGEX MATCHALL "[^\n]+" notices "${CMAKE_MATCH_1}")
      list(TRANSFORM notices REPLACE "^SPDX-[A-Za-z]+: " "")
      list(APPEND copyrights ${notices})
      list(JOIN notices "\n" notices)
      set(fact "\nFileCopyrightText: <text>${notices}</text>")
    elseif(fact MATCHES "^\nLicenseInfoInFile: (.*)$" AND NOT CMAKE_MATCH_1 STREQUAL "NOASSERTION")
      list(APPEND licences "${CMAKE_MATCH_1}")
    endif()
    string(APPEND file_facts "${fact}")
  endforeach()
  string(APPEND entries "\nFileName: ./${file}\nSPDXID: SPDXRef-File-${key}\n"
         "FileChecksum: SHA1: ${sha1}\nFileChecksum: SHA256: ${sha256}\n"
         "LicenseConcluded: NOASSERTION${file_facts}\n")
  string(APPEND relationships "Relationship: SPDXRef-Package CONTAINS SPDXRef-File-${key}\n")
endforeach()

# The package verification code: the SHA-1 of its files' SHA-1s, sorted.
list(SORT file_sha1s)
list(JOIN file_sha1s "" file_sha1s)
string(SHA1 verification_code "${file_sha1s}")
list(REMOVE_DUPLICATES licences)
list(SORT licences)
list(REMOVE_DUPLICATES copyrights)
list(JOIN copyrights "\n" copyrights)

file(SHA256 "${archive}" archive_sha256)
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
string(TIMESTAMP created "%Y-%m-%dT%H:%M:%SZ" UTC)

set(document "SPDXVersion: SPDX-2.3
DataLicense: CC0-1.0
SPDXID: SPDXRef-DOCUMENT
DocumentName: ${name}
DocumentNamespace: https://spdx.org/spdxdocs/${name}-${archive_sha256}
Creator: Organization: ${VENDOR}
Creator: Tool: reuse-${reuse_version}
Created: ${created}

PackageName: ${package}
SPDXID: SPDXRef-Package
PackageVersion: ${version}
PackageFileName: ${name}.tar.gz
PackageSupplier: Organization: ${VENDOR}
PackageDownloadLocation: NOASSERTION
FilesAnalyzed: true
PackageVerificationCode: ${verification_code}
PackageChecksum: SHA256: ${archive_sha256}
PackageLicenseConcluded: NOASSERTION
")
foreach(licence IN LISTS licences)
  string(APPEND document "PackageLicenseInfoFromFiles: ${licence}\n")
endforeach()
string(APPEND document "PackageLicenseDeclared: ${declared}
PackageCopyrightText: <text>${copyrights}</text>
PackageSummary: <text>${SUMMARY}</text>

Relationship: SPDXRef-DOCUMENT DESCRIBES SPDXRef-Package
${relationships}${entries}")

set(output "${directory}/${name}.spdx")
file(WRITE "${output}" "${document}")
file(SHA256 "${output}" sha256)
file(WRITE "${output}.sha256" "${sha256}  ${name}.spdx\n")
file(REMOVE_RECURSE "${unpacked}")
message(STATUS "${name}.spdx: written from the source archive")
