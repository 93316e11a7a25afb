/*
 * Feeds whole byte streams to the scanner one byte at a time and checks which resize requests it
 * reports, at which byte and with which sizes. Each table row holds a stream and its expected
 * finds, so an empty list means that nothing may be reported.
 */
#include "testkit/harness/resize_request_scanner.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using zelkamo::testing::ResizeRequestScanner;

struct Found {
  std::size_t endsAt;  // index of the byte that completed the request
  int rows;
  int columns;
  // EXPECT_EQ compares whole vectors through this, so a missing, extra or misplaced request fails
  // as surely as a wrong size.
  bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& found) {
  return out << "{at " << found.endsAt << ": " << found.rows << "x" << found.columns << "}";
}

std::vector<Found> scan(const std::string& stream) {
  // A fresh scanner for each stream keeps an unfinished sequence in one case from leaking into the
  // next.
  ResizeRequestScanner scanner;
  std::vector<Found> found;
  for (std::size_t index = 0; index < stream.size(); ++index)
    if (auto request = scanner.feed(stream[index])) found.push_back({index, request->rows, request->columns});
  return found;
}

TEST(ResizeRequestScanner, FindsRequestsAndNothingElse) {
  struct Case {
    const char* name;
    std::string stream;
    std::vector<Found> expected;
  };
  // Positions count from zero with the escape as one byte: in the plain request the final t is
  // byte 9. An omitted or zero size is reported as 0. After an interrupting escape the scan starts
  // over, so only 6 by 7 is found, ending at byte 12.
  const std::vector<Case> cases = {
      {"plain request", "\033[8;50;80t", {{9, 50, 80}}},
      {"amid text", "ab\033[8;50;80tcd", {{11, 50, 80}}},
      {"two requests", "\033[8;1;2t\033[8;3;4t", {{7, 1, 2}, {15, 3, 4}}},
      {"omitted rows", "\033[8;;90t", {{7, 0, 90}}},
      {"rows only", "\033[8;30t", {{6, 30, 0}}},
      {"zero keeps", "\033[8;0;0t", {{7, 0, 0}}},
      {"largest accepted", "\033[8;1000;1000t", {{13, 1000, 1000}}},
      {"too large", "\033[8;1001;80t", {}},
      {"far too long", "\033[8;50;800000000t", {}},
      {"other window operation", "\033[14t\033[18t", {}},
      {"first parameter 18", "\033[18;50;80t", {}},
      {"no parameters after 8", "\033[8t", {}},
      {"four parameters", "\033[8;1;2;3t", {}},
      {"private leader", "\033[?8;50;80t", {}},
      {"other final byte", "\033[8;50;80m", {}},
      {"interrupted by text", "\033[8;5x0;80t", {}},
      {"interrupted by a new escape", "\033[8;5\033[8;6;7t", {{12, 6, 7}}},
      {"no bracket", "\0338;50;80t", {}},
  };
  for (const auto& testCase : cases) EXPECT_EQ(scan(testCase.stream), testCase.expected) << testCase.name;
}

}  // namespace
