# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Checks that FILE, a program or library of the hardened release, carries each
# hardening measure the project claims for its format and processor: from
# FILE itself where it shows the measure, and from OPTIONS_FILE, the compile
# options its target was built with, where it cannot (a function without a
# buffer gets no stack canary; Debian 12's start files drop the x86 CET mark).
#
#   cmake -D FILE=... -D KIND=EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY
#         -D FORMAT=ELF|PE -D PROCESSOR=x86_64 -D COMPILER_ID=GNU
#         -D OPTIONS_FILE=... -D READELF=readelf -D OBJDUMP=objdump
#         -P check_hardening.cmake
file(READ "${OPTIONS_FILE}" options)
string(REPLACE ";" " " options " ${options} ")
set(missing "")
set(found "")

# expect(MEASURE CONDITION...): MEASURE is there when CONDITION holds.
function(expect measure)
  if(${ARGN})
    list(APPEND found "${measure}")
  else()
    list(APPEND missing "${measure}")
  endif()
  set(found "${found}" PARENT_SCOPE)
  set(missing "${missing}" PARENT_SCOPE)
endfunction()

# run(VARIABLE COMMAND...): what COMMAND prints.
function(run variable)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed: ${err}")
  endif()
  set(${variable} "${out}" PARENT_SCOPE)
endfunction()

# From the options.
expect("stack protector (-fstack-protector-strong)" options MATCHES " -fstack-protector-strong ")
expect("fortified C library calls (-D_FORTIFY_SOURCE=2 or 3)" options MATCHES " -D_FORTIFY_SOURCE=[23] ")
if(FORMAT STREQUAL "ELF")
  expect("stack-clash protection (-fstack-clash-protection)" options MATCHES " -fstack-clash-protection ")
endif()
if(PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  expect("control-flow protection (-fcf-protection=full)" options MATCHES " -fcf-protection=full ")
elseif(PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  expect("branch protection (-mbranch-protection=standard)" options MATCHES " -mbranch-protection=standard ")
endif()

# From the output.
if(FORMAT STREQUAL "ELF" AND NOT KIND STREQUAL "STATIC_LIBRARY")
  run(headers "${READELF}" --file-header --program-headers --dynamic --wide "${FILE}")
  if(KIND STREQUAL "EXECUTABLE")
    expect("position-independent executable" headers MATCHES "Type: +DYN" AND headers MATCHES "FLAGS_1[^\n]* PIE")
  endif()
  expect("read-only relocations (RELRO)" headers MATCHES "GNU_RELRO")
  expect("immediate binding" headers MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW" OR headers MATCHES "FLAGS_1[^\n]* NOW")
  expect("non-executable stack" headers MATCHES "GNU_STACK[^\n]* RW " AND NOT headers MATCHES "GNU_STACK[^\n]* RWE")
  if(KIND STREQUAL "EXECUTABLE" AND COMPILER_ID STREQUAL "GNU")
    # glibc fortifies printf for GCC only: it needs __builtin_va_arg_pack.
    run(symbols "${READELF}" --dyn-syms --wide "${FILE}")
    expect("fortified printf (__printf_chk)" symbols MATCHES "__printf_chk")
  endif()
  if(KIND STREQUAL "EXECUTABLE" AND PROCESSOR MATCHES "^(aarch64|arm64)$")
    run(code "${OBJDUMP}" --disassemble "${FILE}")
    expect("signed return addresses (paciasp)" code MATCHES "paciasp")
  endif()
  # Reported, not required: the marks need the C library's start files too.
  run(notes "${READELF}" --notes --wide "${FILE}")
  string(REGEX MATCH "(x86 feature|AArch64 feature): [^\n]*" mark "${notes}")
  if(mark)
    message(STATUS "${FILE} is marked with ${mark}")
  else()
    message(STATUS "${FILE} has no x86 CET or AArch64 BTI/PAC mark")
  endif()
elseif(FORMAT STREQUAL "PE" AND NOT KIND STREQUAL "STATIC_LIBRARY")
  run(headers "${OBJDUMP}" --private-headers "${FILE}")
  expect("address space randomisation (DYNAMIC_BASE)" headers MATCHES "DYNAMIC_BASE")
  expect("non-executable data (NX_COMPAT)" headers MATCHES "NX_COMPAT")
  if(PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    expect("high-entropy randomisation (HIGH_ENTROPY_VA)" headers MATCHES "HIGH_ENTROPY_VA")
  endif()
endif()

list(JOIN found "\n  " found)
message(STATUS "${FILE} has:\n  ${found}")
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "${FILE} lacks:\n  ${missing}\nbuilt with the options: ${options}")
endif()
