#pragma once
// The values that both converters get: the same list for every run.

#include <cstddef>
#include <string>
#include <vector>

namespace zelkamo::bench {

/// `count` speeds from 0.50 to 99999.99 with two decimals, spread evenly by a
/// fixed pseudo-random sequence, as texts ("12345.67").
std::vector<std::string> speedValues(std::size_t count);

}  // namespace zelkamo::bench
