# data_harden(TARGET...) builds the targets with the hardening that
# distributions expect of a shipped program. Each measure is used only where
# this compiler and linker have it:
#
# - GCC and Clang (MinGW included): stack protection, stack-clash protection,
#   control-flow protection (x86 CET, or branch protection on Arm), fortified
#   C library calls; for ELF, full RELRO, immediate binding, a non-executable
#   stack and a position-independent executable; for PE, address space
#   randomisation and a non-executable data area.
# - MSVC: Control Flow Guard and CET shadow-stack compatibility; its other
#   protections (/GS, /DYNAMICBASE, /NXCOMPAT) are on by default.
#
# Everything is PRIVATE: nothing reaches a project that links the date types.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)
include(CMakePushCheckState)

set(data_hardening_compile_options "")
set(data_hardening_link_options "")

# data_hardening_option([LINK] FLAG...) adds the first FLAG that the compiler
# accepts to the compile options, and to the link options too with LINK.
function(data_hardening_option)
  cmake_parse_arguments(PARSE_ARGV 0 arg "LINK" "" "")
  foreach(flag IN LISTS arg_UNPARSED_ARGUMENTS)
    string(MAKE_C_IDENTIFIER "DATA_CXX_HAS${flag}" has_flag)
    check_cxx_compiler_flag("${flag}" ${has_flag})
    if(${has_flag})
      list(APPEND data_hardening_compile_options "${flag}")
      set(data_hardening_compile_options "${data_hardening_compile_options}" PARENT_SCOPE)
      if(arg_LINK)
        list(APPEND data_hardening_link_options "${flag}")
        set(data_hardening_link_options "${data_hardening_link_options}" PARENT_SCOPE)
      endif()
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
  # The stack protector goes on the link line too: MinGW's comes from libssp,
  # which only the link option brings in.
  data_hardening_option(LINK -fstack-protector-strong)
  data_hardening_option(-fstack-clash-protection)
  data_hardening_option(-fcf-protection=full -mbranch-protection=standard)

  # Fortification is taken at the highest level that the C library applies,
  # 3 or else 2 (glibc before GCC 12 gives 2 when asked for 3). The probe asks
  # the library's headers for the level in force rather than trusting that a
  # flag was accepted: a compiler that ignores -D_FORTIFY_SOURCE, or a C
  # library without checked functions, gets none. It needs optimisation, as
  # does fortification itself.
  foreach(level IN ITEMS 3 2)
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${level}")
    set(CMAKE_REQUIRED_LINK_OPTIONS ${data_hardening_link_options})
    check_cxx_source_compiles(
      "
      #include <cstdio>
      #include <cstring>
      #if defined(__USE_FORTIFY_LEVEL) // glibc
      #define LEVEL __USE_FORTIFY_LEVEL
      #elif defined(__MINGW_FORTIFY_LEVEL) // MinGW-w64
      #define LEVEL __MINGW_FORTIFY_LEVEL
      #elif defined(_USE_FORTIFY_LEVEL) // Apple
      #define LEVEL _USE_FORTIFY_LEVEL
      #else
      #define LEVEL 0
      #endif
      static_assert(LEVEL >= ${level}, \"not fortified at level ${level}\");
      int main(int argc, char** argv)
      {
          char copy[8];
          std::strncpy(copy, argv[0], sizeof copy);
          copy[sizeof copy - 1] = 0;
          return std::puts(copy) + argc;
      }
      "
      DATA_CXX_HAS_FORTIFY_SOURCE_${level})
    cmake_pop_check_state()
    if(DATA_CXX_HAS_FORTIFY_SOURCE_${level})
      list(APPEND data_hardening_compile_options
           "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${level}>")
      break()
    endif()
  endforeach()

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
    endif()
  endforeach()
endfunction()
