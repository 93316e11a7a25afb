# Cross build for IBM Z (Debian s390x: big-endian, its long double is not the
# x87 format) with g++-s390x-linux-gnu; the tests run under qemu-s390x:
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ZELKAMO_CROSS_TRIPLET s390x-linux-gnu)
set(ZELKAMO_CROSS_QEMU qemu-s390x)
set(ZELKAMO_CROSS_DEBIAN_ARCHITECTURE s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
