#pragma once
// Time from the start of zelkamo to its first complete menu frame, against a
// process that only starts and ends, both under the same pseudo-terminal
// harness; and the same at 80 by 24 in a terminal that ignores the request to grow.

#include <string>

namespace zelkamo::bench {

/// Medians over the runs, in milliseconds.
struct StartTimes {
  double zelkamoMilliseconds = 0;      ///< from starting the child to the complete menu frame
  double smallWindowMilliseconds = 0;  ///< the same at 80 by 24, the window never growing
  double trueMilliseconds = 0;         ///< from starting /bin/true to the end of its output
  int runs = 0;
};

StartTimes measureStartTimes(const std::string& zelkamo, int runs);

}  // namespace zelkamo::bench
