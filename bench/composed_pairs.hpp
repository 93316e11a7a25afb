#pragma once
// Pairs of units that no menu entry converts, streamed beside the menu entry
// whose rule they take: the way through the catalogue's rules and the exact
// metric relations costs at most half as much again.

#include <string>
#include <vector>

#include "bench/result_table.hpp"
#include "bench/streaming_rate.hpp"

namespace zelkamo::bench {

/// One row for each composed pair: its rate against its menu entry's, on one core.
std::vector<ResultRow> composedPairRows(const StreamingSetup& setup);

}  // namespace zelkamo::bench
