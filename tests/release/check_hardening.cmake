# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# Checks that FILE, a program or library of the hardened release, carries each
# hardening measure the project claims for its format and processor:
#
# - as compiled: each of its sources' command lines in COMPILE_COMMANDS (the
#   entries whose object lies in OBJECT_DIR), where the last of the flags that
#   set a measure wins: -fstack-protector-strong, -fstack-clash-protection,
#   -fcf-protection=full (x86) or -mbranch-protection=standard (aarch64), and
#   _FORTIFY_SOURCE at 2 or more with optimisation on;
# - as shipped, wherever the output can show it: PIE, RELRO, immediate
#   binding and a non-executable stack (readelf), or DYNAMIC_BASE, NX_COMPAT
#   and HIGH_ENTROPY_VA (PE); endbr64 or endbr32 at the entry of each of the
#   project's functions on x86; paciasp on aarch64; __printf_chk in a GCC
#   program. A stack canary shows only in a function with a buffer, and the
#   project's functions have none, so that measure is judged as compiled.
#
#   cmake -D FILE=... -D KIND=EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY
#         -D FORMAT=ELF|PE -D PROCESSOR=x86_64 -D COMPILER_ID=GNU
#         -D COMPILE_COMMANDS=compile_commands.json -D OBJECT_DIR=CMakeFiles/t.dir/
#         -D READELF=readelf -D OBJDUMP=objdump -P check_hardening.cmake
cmake_minimum_required(VERSION 3.21)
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

# last(VARIABLE REGEX FLAGS): the last of FLAGS that matches REGEX, or "".
function(last variable regex)
  set(result "")
  foreach(flag IN LISTS ARGN)
    if(flag MATCHES "${regex}")
      set(result "${flag}")
    endif()
  endforeach()
  set(${variable} "${result}" PARENT_SCOPE)
endfunction()

# ---- As compiled ---------------------------------------------------------------
file(READ "${COMPILE_COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last_index "${count} - 1")
set(sources "")
foreach(index RANGE ${last_index})
  string(JSON command GET "${commands}" ${index} command)
  separate_arguments(flags NATIVE_COMMAND "${command}")
  # The object, which CMake before 3.20 does not name apart.
  list(FIND flags "-o" output)
  if(output EQUAL -1)
    continue()
  endif()
  math(EXPR output "${output} + 1")
  list(GET flags ${output} output)
  if(NOT output MATCHES "(^|/)${OBJECT_DIR}")
    continue()
  endif()
  string(JSON source GET "${commands}" ${index} file)
  get_filename_component(source "${source}" NAME)
  list(APPEND sources "${source}")

  last(protector "^-f(no-)?stack-protector" ${flags})
  expect("${source}: stack protector (last: ${protector})" protector MATCHES
         "^-fstack-protector-(strong|all)$")
  if(FORMAT STREQUAL "ELF")
    last(clash "^-f(no-)?stack-clash-protection$" ${flags})
    expect("${source}: stack-clash protection (last: ${clash})" clash STREQUAL
           "-fstack-clash-protection")
  endif()
  if(PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    last(cf "^-f(no-)?cf-protection" ${flags})
    expect("${source}: control-flow protection (last: ${cf})" cf STREQUAL "-fcf-protection=full"
           OR cf STREQUAL "-fcf-protection")
  elseif(PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    last(branch "^-mbranch-protection=" ${flags})
    expect("${source}: branch protection (last: ${branch})" branch STREQUAL
           "-mbranch-protection=standard")
  endif()
  # _FORTIFY_SOURCE as the preprocessor ends up with it, and an
  # optimisation level, without which it does nothing.
  set(fortify "")
  foreach(flag IN LISTS flags)
    if(flag MATCHES "^-D_FORTIFY_SOURCE=([0-9]+)$")
      set(fortify "${CMAKE_MATCH_1}")
    elseif(flag MATCHES "^-D_FORTIFY_SOURCE$")
      set(fortify 1)
    elseif(flag MATCHES "^-U_FORTIFY_SOURCE$")
      set(fortify "")
    endif()
  endforeach()
  last(optimisation "^-O" ${flags})
  expect("${source}: fortified C library calls (_FORTIFY_SOURCE ${fortify}, ${optimisation})"
         fortify GREATER_EQUAL 2 AND optimisation MATCHES "^-O" AND NOT optimisation STREQUAL "-O0")
endforeach()
if(NOT sources)
  message(FATAL_ERROR "${COMPILE_COMMANDS} has no source compiled into ${OBJECT_DIR}")
endif()

# ---- As shipped ----------------------------------------------------------------
# The entry of each of the project's functions in FILE: the program's main
# and the date types' members.
if(PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$" AND OBJDUMP)
  run(code "${OBJDUMP}" --disassemble --no-show-raw-insn "${FILE}")
  # The functions themselves, not the PLT's stubs that call them (name@plt).
  string(REGEX MATCHALL "<(main|_ZN4Data[^>@]*|_ZN8Sprawdka[^>@]*)>:\n[^\n]*\n" entries "${code}")
  set(unmarked "")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "<([^>]*)>" name "${entry}")
    set(name "${CMAKE_MATCH_1}")
    if(NOT entry MATCHES "endbr(64|32)")
      list(APPEND unmarked "${name}")
    endif()
  endforeach()
  list(LENGTH entries entry_count)
  set(all_marked FALSE)
  if(entry_count GREATER 0 AND NOT unmarked)
    set(all_marked TRUE)
  endif()
  list(JOIN unmarked ", " unmarked)
  if(unmarked)
    set(unmarked " (none at ${unmarked})")
  endif()
  expect("endbr at the entry of its functions (${entry_count})${unmarked}" all_marked)
endif()

if(FORMAT STREQUAL "ELF" AND NOT KIND STREQUAL "STATIC_LIBRARY")
  run(headers "${READELF}" --file-header --program-headers --dynamic --wide "${FILE}")
  if(KIND STREQUAL "EXECUTABLE")
    expect("position-independent executable" headers MATCHES "Type: +DYN" AND headers MATCHES "FLAGS_1[^\n]* PIE")
  endif()
  expect("read-only relocations (RELRO)" headers MATCHES "GNU_RELRO")
  expect("immediate binding" headers MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW" OR headers MATCHES "FLAGS_1[^\n]* NOW")
  expect("non-executable stack" headers MATCHES "GNU_STACK[^\n]* RW " AND NOT headers MATCHES "GNU_STACK[^\n]* RWE")
  if(KIND STREQUAL "EXECUTABLE")
    run(symbols "${READELF}" --dyn-syms --wide "${FILE}")
    if(COMPILER_ID STREQUAL "GNU")
      expect("fortified printf (__printf_chk)" symbols MATCHES "__printf_chk")
    else()
      # glibc fortifies printf only for GCC, whose __builtin_va_arg_pack it needs.
      message(STATUS "${FILE} calls printf unfortified: glibc fortifies it for GCC only")
    endif()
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
  message(FATAL_ERROR "${FILE} lacks:\n  ${missing}")
endif()
