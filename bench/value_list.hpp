#pragma once
// The values that both converters get: the same list for every run.

#include <cstddef>
#include <string>
#include <vector>

namespace zelkamo::bench {

/// `count` values from 0.001 to 99999.999 with three decimals, spread evenly
/// by a fixed pseudo-random sequence, as texts ("12345.678").
std::vector<std::string> typedValues(std::size_t count);

}  // namespace zelkamo::bench
