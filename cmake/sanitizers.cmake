# Instrumented builds, chosen at configure time and applied to every target
# defined after this file is included (libraries, tests and programs alike).
#
#   ZELKAMO_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer; any report
#                     ends the process, so a test that triggers one fails.
#   ZELKAMO_FUZZ      clang only: the same sanitizers plus libFuzzer coverage for
#                     the libraries; the fuzz executables (fuzz/) link libFuzzer.
include_guard(GLOBAL)

option(ZELKAMO_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZELKAMO_FUZZ "Build the libFuzzer targets in fuzz/ (clang), with everything sanitized" OFF)

# Sanitizer reports are fatal and carry usable stacks. The library's own checks
# (_GLIBCXX_ASSERTIONS) catch what AddressSanitizer cannot see: an index past
# a vector's size but inside its capacity, front() of an empty string.
set(zelkamo_sanitizer_flags
  -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)

if(ZELKAMO_SANITIZE AND ZELKAMO_FUZZ)
  message(FATAL_ERROR "ZELKAMO_SANITIZE and ZELKAMO_FUZZ are separate builds; the fuzz build is sanitized already.")
endif()

if(ZELKAMO_SANITIZE)
  add_compile_options(${zelkamo_sanitizer_flags})
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZELKAMO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZELKAMO_FUZZ needs clang (libFuzzer): configure with CXX=clang++.")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link ${zelkamo_sanitizer_flags})
  add_link_options(-fsanitize=address,undefined)
  # The fuzz executables add -fsanitize=fuzzer (libFuzzer's main) to their own link.
  set(ZELKAMO_FUZZER_LINK_OPTIONS -fsanitize=fuzzer)
endif()
