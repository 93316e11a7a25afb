# Which implementations of the extended format this build has. The x87 one is
# built wherever the target has an x87 unit (and is `Extended` there unless
# ZELKAMO_PORTABLE_EXTENDED is on); the portable one is built everywhere.
include_guard(GLOBAL)

option(ZELKAMO_PORTABLE_EXTENDED
  "Compute the extended format in software on x86 too (it always is on other processors)" OFF)

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  set(ZELKAMO_HAS_X87 ON)
else()
  set(ZELKAMO_HAS_X87 OFF)
endif()
