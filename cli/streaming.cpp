#include "cli/streaming.hpp"

#include <algorithm>

#include "runtime/io/descriptor_streams.hpp"

namespace zelkamo {
namespace {

/// The most a line reader takes from its input at once: one descriptor block.
constexpr auto blockSize = static_cast<std::streamsize>(descriptorBlockSize);

}  // namespace

LineReader::LineReader(std::streambuf& input, std::ostream& pending, std::size_t keptLength)
    : input_(input), pending_(pending), keptLength_(keptLength) {}

bool LineReader::readMore() {
  using Traits = std::streambuf::traits_type;
  if (ended_) return false;
  if (input_.in_avail() <= 0) {
    pending_.flush();
    const auto byte = input_.sbumpc();
    if (Traits::eq_int_type(byte, Traits::eof())) {
      ended_ = true;
      return false;
    }
    unread_.push_back(Traits::to_char_type(byte));
  }
  const std::streamsize buffered = std::min(input_.in_avail(), blockSize);
  if (buffered > 0) {
    const std::size_t before = unread_.size();
    unread_.resize(before + static_cast<std::size_t>(buffered));
    const std::streamsize got = input_.sgetn(unread_.data() + before, buffered);
    unread_.resize(before + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
  }
  return true;
}

std::size_t LineReader::dropBeyondKept(std::size_t lineEnd) {
  const std::size_t kept = lineStart_ + keptLength_ + 1;
  if (lineEnd <= kept) return lineEnd;
  unread_.erase(kept, lineEnd - kept);
  cut_ = true;
  return kept;
}

std::string_view LineReader::takeLine(std::size_t lineEnd, std::size_t next) {
  std::string_view line(unread_.data() + lineStart_, lineEnd - lineStart_);
  // A cut line is too long with or without its carriage return.
  if (!cut_ && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  lineStart_ = next;
  scanned_ = 0;
  cut_ = false;
  return line;
}

bool LineReader::next(std::string_view& line) {
  for (;;) {
    const std::size_t lineFeed = unread_.find('\n', lineStart_ + scanned_);
    if (lineFeed != std::string::npos) {
      const std::size_t end = dropBeyondKept(lineFeed);
      line = takeLine(end, end + 1);
      return true;
    }
    dropBeyondKept(unread_.size());
    // Only the current line is still needed: move it to the front before reading on.
    unread_.erase(0, lineStart_);
    lineStart_ = 0;
    scanned_ = unread_.size();
    if (!readMore()) {
      if (unread_.empty()) return false;
      line = takeLine(unread_.size(), unread_.size());
      return true;
    }
  }
}

}  // namespace zelkamo
