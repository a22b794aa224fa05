# Shared by the Linux cross toolchain files, which set CMAKE_SYSTEM_PROCESSOR
# first: Debian's cross compiler for that processor, its C library under
# /usr/<triplet>, and qemu-user to run what it builds (-L names where the
# target's dynamic loader and libraries are, as there is no binfmt_misc).
set(CMAKE_SYSTEM_NAME Linux)
set(cross_triplet ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)

set(CMAKE_C_COMPILER ${cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${cross_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} -L /usr/${cross_triplet})
