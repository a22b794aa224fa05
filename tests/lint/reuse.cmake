# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# `reuse lint` on the files that git tracks in SOURCE_DIR, as they are in the
# working tree: a copy of them in WORK, so that untracked files (notes, an
# IDE's build folder) are not taken for the project's. WORK is a repository
# of its own, lest reuse read it as part of the one around the build folder,
# which ignores it. REUSE and GIT are the tools.
execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" ls-files OUTPUT_VARIABLE tracked
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" tracked "${tracked}")
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${GIT}" init --quiet "${WORK}" COMMAND_ERROR_IS_FATAL ANY)
foreach(file IN LISTS tracked)
  # A file deleted but not yet with `git rm` is gone from the tree.
  if(EXISTS "${SOURCE_DIR}/${file}")
    get_filename_component(folder "${WORK}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE_DIR}/${file}" "${WORK}/${file}")
  endif()
endforeach()
execute_process(COMMAND "${REUSE}" --root "${WORK}" lint RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "reuse lint failed on the files git tracks")
endif()
