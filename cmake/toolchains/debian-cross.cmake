# What both cross toolchain files share: Debian's cross compiler for
# ZELKAMO_CROSS_TRIPLET, the target's libraries from Debian's multiarch
# packages (headers in /usr/include, libraries and .pc files in
# /usr/lib/<triplet>), and the tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${ZELKAMO_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZELKAMO_CROSS_TRIPLET})

# Programs from the build machine, libraries and packages of the target only.
set(CMAKE_FIND_ROOT_PATH /usr/${ZELKAMO_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ZELKAMO_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)

# The emulator takes the target's loader and C library from the multiarch
# packages where they are installed (the libraries built against them need the
# same C library: a loader of another release hangs in fork), else from the
# cross compiler's own /usr/<triplet>.
if(EXISTS /usr/lib/${ZELKAMO_CROSS_TRIPLET}/libc.so.6 OR EXISTS /lib/${ZELKAMO_CROSS_TRIPLET}/libc.so.6)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELKAMO_CROSS_QEMU})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELKAMO_CROSS_QEMU} -L /usr/${ZELKAMO_CROSS_TRIPLET})
endif()

# The Debian package is for the target's architecture.
set(ZELKAMO_DEBIAN_ARCHITECTURE ${ZELKAMO_CROSS_DEBIAN_ARCHITECTURE} CACHE STRING "The Architecture field of the Debian package")

# Without the target's ncursesw (and so without libvterm) only the command line is built.
if(NOT EXISTS /usr/lib/${ZELKAMO_CROSS_TRIPLET}/pkgconfig/ncursesw.pc)
  set(ZELKAMO_SCREEN_DIALOGUE OFF CACHE BOOL "Build the screen dialogue on the terminal (ncursesw); off: the command line only")
endif()

# For the scripts that run the target's programs outside ctest (the package check).
set(ZELKAMO_CROSS_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}" CACHE STRING "The emulator that runs the target's programs")
