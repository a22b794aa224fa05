# SPDX-FileCopyrightText: 2026 The data authors
# SPDX-License-Identifier: MIT

# data_harden(TARGET...) builds the targets with the hardening that
# distributions expect of a shipped program. Each measure is used only where
# this compiler and linker have it:
#
# - GCC and Clang (MinGW included): stack protection, stack-clash protection,
#   control-flow protection (x86 CET, or branch protection on Arm), fortified
#   C library calls; for ELF, full RELRO, immediate binding, a non-executable
#   stack and a position-independent executable; for PE, address space
#   randomisation, high-entropy addresses and a non-executable data area.
# - MSVC: Control Flow Guard and CET shadow-stack compatibility; its other
#   protections (/GS, /DYNAMICBASE, /NXCOMPAT) are on by default.
#
# What the output carries, as readelf, objdump and hardening-check see it
# (the tests in tests/release check each measure for every release build):
#
# - PIE, RELRO, immediate binding, the non-executable stack and, on Windows,
#   DYNAMIC_BASE, HIGH_ENTROPY_VA and NX_COMPAT show in every program.
# - Fortified calls show as __printf_chk with GCC; glibc fortifies printf
#   for GCC only, so a Clang program shows none, though built with the flag.
# - The stack protector and stack-clash protection are compiled in, but no
#   function of the program or library has a buffer or a frame large enough
#   to need them, so none carries a canary or a probe.
# - aarch64: return addresses are signed (paciasp). The BTI and PAC marks of
#   the ELF notes, and x86's CET marks (IBT, SHSTK), are dropped by the
#   linker: Debian 12's C start files lack them. The code is compiled with
#   -fcf-protection=full and -mbranch-protection=standard all the same.
#
# Everything is PRIVATE: nothing reaches a project that links the date types.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(data_hardening_compile_options "")
set(data_hardening_link_options "")
set(data_hardening_link_libraries "")

# data_hardening_option(FLAG...) adds the first FLAG that the compiler accepts.
function(data_hardening_option)
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "DATA_CXX_HAS${flag}" has_flag)
    check_cxx_compiler_flag("${flag}" ${has_flag})
    if(${has_flag})
      list(APPEND data_hardening_compile_options "${flag}")
      set(data_hardening_compile_options "${data_hardening_compile_options}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# data_hardening_link_option(FLAG...) adds each FLAG that the linker accepts.
function(data_hardening_link_option)
  foreach(flag IN LISTS ARGN)
    string(REGEX REPLACE "^LINKER:" "" name "${flag}")
    string(MAKE_C_IDENTIFIER "DATA_LINKER_HAS_${name}" has_flag)
    check_linker_flag(CXX "${flag}" ${has_flag})
    if(${has_flag})
      list(APPEND data_hardening_link_options "${flag}")
    endif()
  endforeach()
  set(data_hardening_link_options "${data_hardening_link_options}" PARENT_SCOPE)
endfunction()

if(MSVC)
  list(APPEND data_hardening_compile_options /guard:cf)
  list(APPEND data_hardening_link_options /guard:cf)
  data_hardening_link_option(/CETCOMPAT)
else()
  data_hardening_option(-fstack-protector-strong)
  data_hardening_option(-fstack-clash-protection)
  data_hardening_option(-fcf-protection=full -mbranch-protection=standard)

  # MinGW-w64's stack protector lives in libssp, which the driver would link
  # as a DLL that no installed program finds beside it: link the archive.
  if(MINGW)
    set(data_hardening_link_libraries "-Wl,-Bstatic,-lssp,-Bdynamic")
  endif()

  # Level 3 needs GCC 12 or Clang 9, and a C library that knows it (glibc
  # 2.34 on); an older glibc quietly applies level 2, as do MinGW-w64 and
  # Apple's SDK. Fortification works only when optimising.
  if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
     OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 9))
    set(data_fortify_level 3)
  else()
    set(data_fortify_level 2)
  endif()
  list(APPEND data_hardening_compile_options
       "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${data_fortify_level}>")

  if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    data_hardening_link_option(LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)
  elseif(WIN32)
    data_hardening_link_option(LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
  endif()
endif()

check_pie_supported(LANGUAGES CXX)

function(data_harden)
  foreach(target IN LISTS ARGN)
    target_compile_options("${target}" PRIVATE ${data_hardening_compile_options})
    set_target_properties("${target}" PROPERTIES POSITION_INDEPENDENT_CODE ON)
    get_target_property(type "${target}" TYPE)
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY)$")
      target_link_options("${target}" PRIVATE ${data_hardening_link_options})
      target_link_libraries("${target}" PRIVATE ${data_hardening_link_libraries})
    endif()
  endforeach()
endfunction()
