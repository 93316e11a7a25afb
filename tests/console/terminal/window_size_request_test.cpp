// Whether the window's first size is asked for again at the end: only where
// the window still has the size that the request gave it, the whole size asked
// for or as much as it got, and not once the user has resized it.

#include "console/terminal/window_size_request.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zelkamo {
namespace {

using namespace std::chrono_literals;

constexpr TerminalSize found{80, 24};
constexpr TerminalSize wanted{80, 50};

/// A change of the window's size, that long after the request.
struct Change {
  std::chrono::milliseconds after;
  TerminalSize window;
};

struct SizeBackCase {
  std::string name;
  std::vector<Change> changes;
  TerminalSize atTheEnd;
  std::optional<TerminalSize> sizeBack;
};

TEST(WindowSizeRequest, GivesTheFirstSizeBackWhileTheWindowKeepsTheSizeTheRequestGaveIt) {
  const std::vector<SizeBackCase> cases = {
      {"grown in full", {{50ms, wanted}}, wanted, found},
      {"grown part of the way", {{50ms, {80, 44}}}, {80, 44}, found},
      {"grown, not yet seen", {}, wanted, found},
      {"request ignored", {}, found, std::nullopt},
      {"grown, then resized by the user", {{50ms, wanted}, {2s, {90, 40}}}, {90, 40}, std::nullopt},
      {"grown part of the way, then to the size asked for by the user",
       {{50ms, {80, 44}}, {2s, wanted}},
       wanted,
       std::nullopt},
      {"resized by the user long after an ignored request", {{1500ms, {90, 40}}}, {90, 40}, std::nullopt},
      {"resized by the user long after an ignored request, to the size asked for",
       {{1500ms, wanted}},
       wanted,
       std::nullopt},
  };
  for (const SizeBackCase& row : cases) {
    SCOPED_TRACE(row.name);
    const WindowSizeRequest::Clock::time_point askedAt{1h};
    WindowSizeRequest request;
    request.asked(wanted, found, askedAt);
    for (const Change& change : row.changes) request.windowChanged(change.window, askedAt + change.after);
    EXPECT_EQ(request.sizeBack(row.atTheEnd), row.sizeBack);
  }
}

TEST(WindowSizeRequest, WithoutARequestGivesNothingBack) {
  const WindowSizeRequest request;
  EXPECT_EQ(request.givenSize(), std::nullopt);
  EXPECT_EQ(request.sizeBack(wanted), std::nullopt);
}

TEST(WindowSizeRequest, KeepsTheSizeFoundBeforeTheFirstRequest) {
  const WindowSizeRequest::Clock::time_point start{1h};
  WindowSizeRequest request;
  request.asked(wanted, found, start);
  request.windowChanged({80, 44}, start + 50ms);
  request.asked({100, 60}, {80, 44}, start + 1s);
  EXPECT_EQ(request.foundSize(), found);
  EXPECT_EQ(request.givenSize(), (TerminalSize{100, 60}));
  EXPECT_EQ(request.sizeBack({100, 60}), found);
}

}  // namespace
}  // namespace zelkamo
