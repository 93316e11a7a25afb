// The libFuzzer entry point of one fuzz target: it hands each input to the
// check that ZELKAMO_FUZZ_CHECK names (set per target in fuzz/CMakeLists.txt).
// A broken invariant throws out of here, which libFuzzer reports as a crash
// and keeps the input as an artefact.
#include <cstddef>
#include <cstdint>

#include "testkit/invariants/invariants.hpp"

#ifndef ZELKAMO_FUZZ_CHECK
#error "ZELKAMO_FUZZ_CHECK must name the check of this fuzz target"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zelkamo::fuzzing::ZELKAMO_FUZZ_CHECK(zelkamo::fuzzing::FuzzBytes(data, size));
  return 0;
}
