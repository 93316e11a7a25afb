# Every target of the project compiles with these warnings, all of them errors.
add_library(zelkamo_warnings INTERFACE)
target_compile_options(zelkamo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wformat=2 -Werror
  # GCC 12 at -O3 reports overlapping copies inside std::string's own
  # concatenation that cannot happen (a known false positive of that release).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
