/*
 * Follows escape sequences through three stages: plain text, just after ESC, and inside the
 * parameters after "ESC [". Digits and semicolons are gathered until another byte ends the
 * sequence, and only a "t" has them split and checked. Stage and parameters live on between calls,
 * so a scanner must see one stream, in order and without gaps.
 */
#include "testkit/harness/resize_request_scanner.hpp"

#include <charconv>
#include <string_view>
#include <vector>

namespace zelkamo::testing {

namespace {

constexpr char escape = '\x1b';
// "8;" and two numbers of at most four digits; anything longer is no size request.
constexpr std::size_t longestParameters = 2 + 4 + 1 + 4;

// Empty parts are kept, so "8;;100" gives "8", "" and "100" and the omitted rows hold their place.
std::vector<std::string_view> splitParameters(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    auto end = text.find(';');
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// An omitted dimension is 0; nullopt when the parameter is no acceptable number.
std::optional<int> dimension(std::string_view parameter) {
  if (parameter.empty()) return 0;
  int value = 0;
  auto [end, error] = std::from_chars(parameter.data(), parameter.data() + parameter.size(), value);
  if (error != std::errc{} || end != parameter.data() + parameter.size()) return std::nullopt;
  // 1000 passes; 1001 voids the whole request and is not trimmed.
  if (value > ResizeRequestScanner::maximumDimension) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SizeRequest> ResizeRequestScanner::feed(char byte) {
  // ESC starts afresh at any stage, so a sequence broken off by a new one does not hide it.
  if (byte == escape) {
    stage_ = Stage::Escape;
    return std::nullopt;
  }
  switch (stage_) {
    case Stage::Text: return std::nullopt;
    case Stage::Escape:
      stage_ = byte == '[' ? Stage::Parameters : Stage::Text;
      parameters_.clear();
      return std::nullopt;
    case Stage::Parameters:
      if ((byte >= '0' && byte <= '9') || byte == ';') {
        parameters_ += byte;
        // The twelfth byte ends the collecting, which bounds the memory that endless digits could
        // take.
        if (parameters_.size() > longestParameters) stage_ = Stage::Text;
        return std::nullopt;
      }
      stage_ = Stage::Text;
      return byte == 't' ? finish() : std::nullopt;
  }
  return std::nullopt;
}

std::optional<SizeRequest> ResizeRequestScanner::finish() const {
  auto parts = splitParameters(parameters_);
  // "8;30;100" passes as 30 rows by 100 columns and "8;30" leaves the columns 0, while "8" alone
  // or "18;1" is no request.
  if (parts.size() < 2 || parts.size() > 3 || parts[0] != "8") return std::nullopt;
  auto rows = dimension(parts[1]);
  auto columns = parts.size() == 3 ? dimension(parts[2]) : std::optional<int>(0);
  if (!rows || !columns) return std::nullopt;
  return SizeRequest{*rows, *columns};
}

}  // namespace zelkamo::testing
