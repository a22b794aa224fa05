# data_harden(TARGET...) builds the targets with the hardening that
# distributions expect of a shipped program: fortified C library calls, stack
# protection, control-flow protection, full RELRO with immediate binding, a
# non-executable stack and a position-independent executable. Each flag is
# used only where this compiler and linker accept it, so MSVC, Apple's linker
# and MinGW build without the ones they lack. Everything is PRIVATE: nothing
# reaches a project that links the date types.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(data_hardening_compile_options "")
foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection=full)
  string(MAKE_C_IDENTIFIER "DATA_CXX_HAS${flag}" has_flag)
  check_cxx_compiler_flag("${flag}" ${has_flag})
  if(${has_flag})
    list(APPEND data_hardening_compile_options "${flag}")
  endif()
endforeach()

# Fortification needs optimisation (glibc warns without it) and a C library
# that provides the checked functions, so it is tried on an optimised build
# that calls one of them.
set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -Werror")
check_cxx_source_compiles(
  [[
  #include <cstdio>
  #include <cstring>
  int main(int argc, char** argv)
  {
      char copy[8];
      std::strncpy(copy, argv[0], sizeof copy);
      return std::puts(copy) + argc;
  }
  ]]
  DATA_CXX_HAS_FORTIFY_SOURCE)
unset(CMAKE_REQUIRED_FLAGS)
if(DATA_CXX_HAS_FORTIFY_SOURCE)
  list(APPEND data_hardening_compile_options
       "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
endif()

set(data_hardening_link_options "")
foreach(flag IN ITEMS -z,relro -z,now -z,noexecstack)
  string(MAKE_C_IDENTIFIER "DATA_LINKER_HAS${flag}" has_flag)
  check_linker_flag(CXX "LINKER:${flag}" ${has_flag})
  if(${has_flag})
    list(APPEND data_hardening_link_options "LINKER:${flag}")
  endif()
endforeach()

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
