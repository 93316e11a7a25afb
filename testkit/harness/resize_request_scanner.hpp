#pragma once
// Finds the window-size request "ESC [ 8 ; rows ; columns t" in a program's
// output, byte by byte, so that a request split over several reads is found too.

#include <optional>
#include <string>

namespace zelkamo::testing {

/// A window size that a program asked for; 0 in a dimension keeps the current one.
struct SizeRequest {
  int rows = 0;
  int columns = 0;
};

/// Watches an output stream for window-size requests.
class ResizeRequestScanner {
 public:
  /// Sizes above this are refused as no real window has them.
  static constexpr int maximumDimension = 1000;

  /// Takes the next output byte; returns the request that this byte completes.
  /// An omitted or zero dimension comes back as 0; a request with a dimension
  /// above `maximumDimension` is ignored.
  std::optional<SizeRequest> feed(char byte);

 private:
  enum class Stage { Text, Escape, Parameters };
  std::optional<SizeRequest> finish() const;

  Stage stage_ = Stage::Text;
  std::string parameters_;  ///< digits and ';' after "ESC ["
};

}  // namespace zelkamo::testing
