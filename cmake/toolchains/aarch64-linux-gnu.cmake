# Cross build for 64-bit ARM (Debian arm64) with g++-aarch64-linux-gnu; the
# tests run under qemu-aarch64:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZELKAMO_CROSS_TRIPLET aarch64-linux-gnu)
set(ZELKAMO_CROSS_QEMU qemu-aarch64)
set(ZELKAMO_CROSS_DEBIAN_ARCHITECTURE arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
