#pragma once
// Lines read so that whatever waits to be written goes out before the reader
// blocks for more input: a pipe keeps moving (the descriptor stream buffers
// are in runtime/io/descriptor_streams.hpp).

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace zelkamo {

/// Reads lines from a stream buffer, each without its line feed and without a
/// carriage return before it. It takes what the buffer holds in blocks, and asks
/// the buffer for more (which may block) only when nothing is left: `pending` is
/// flushed just before. A line longer than `keptLength` is kept only up to
/// keptLength + 1 characters (enough to tell that it is too long); the rest is
/// read and dropped, so no line can take unbounded memory. Errors of the input
/// and of `pending` pass through as the buffers throw them.
class LineReader {
 public:
  LineReader(std::streambuf& input, std::ostream& pending, std::size_t keptLength);

  /// The next line, valid until the next call; false at the end of the input.
  /// A last line without a line feed counts; nothing after the last line feed does.
  bool next(std::string_view& line);

 private:
  /// Appends what the input has to `unread_`, waiting for at least one byte
  /// (after flushing `pending`) when it has none buffered; false at its end.
  bool readMore();
  /// Drops the bytes of the current line beyond what is kept of it; its new end.
  std::size_t dropBeyondKept(std::size_t lineEnd);
  /// The line in `unread_` from `lineStart_` to `lineEnd` (exclusive), without a carriage return.
  std::string_view takeLine(std::size_t lineEnd, std::size_t next);

  std::streambuf& input_;
  std::ostream& pending_;
  std::size_t keptLength_;
  std::string unread_;         ///< bytes read from the input and not yet returned
  std::size_t lineStart_ = 0;  ///< where the current line begins in unread_
  std::size_t scanned_ = 0;    ///< bytes of the current line already searched for a line feed
  bool cut_ = false;           ///< bytes of the current line were dropped
  bool ended_ = false;
};

}  // namespace zelkamo
