#pragma once
// Time from the start of zelkamo to its first complete menu frame, against a
// process that only starts and ends, both under the same pseudo-terminal harness.

#include <string>

namespace zelkamo::bench {

/// Medians over the runs, in milliseconds.
struct StartTimes {
  double zelkamoMilliseconds = 0;  ///< from starting the child to the complete menu frame
  double trueMilliseconds = 0;     ///< from starting /bin/true to the end of its output
  int runs = 0;
};

StartTimes measureStartTimes(const std::string& zelkamo, int runs);

}  // namespace zelkamo::bench
