#pragma once
// How long zelkamo takes to end on SIGTERM while its terminal has stopped
// reading and a write to it blocks.

#include <chrono>
#include <optional>
#include <string>

namespace zelkamo::bench {

/// Fills the unread terminal with repaints, then sends SIGTERM: the time to
/// the end in milliseconds, or nullopt when the program still runs after `limit`.
std::optional<double> measureEndOnSigtermWhenStalled(const std::string& zelkamo, std::chrono::milliseconds limit);

}  // namespace zelkamo::bench
