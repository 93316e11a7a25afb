#include "bench/value_list.hpp"

#include <cstdint>

namespace zelkamo::bench {

std::vector<std::string> typedValues(std::size_t count) {
  constexpr std::uint64_t lowest = 1;
  constexpr std::uint64_t highest = 99'999'999;  // in thousandths
  std::uint64_t state = 0x2545F4914F6CDD1DULL;   // any fixed seed: the same values every run
  std::vector<std::string> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // xorshift64: cheap, and good enough to spread values over the range.
    state ^= state << 13U;
    state ^= state >> 7U;
    state ^= state << 17U;
    const std::uint64_t thousandths = lowest + state % (highest - lowest + 1);
    const std::string fraction = std::to_string(thousandths % 1000);
    values.push_back(std::to_string(thousandths / 1000) + "." + std::string(3 - fraction.size(), '0') + fraction);
  }
  return values;
}

}  // namespace zelkamo::bench
