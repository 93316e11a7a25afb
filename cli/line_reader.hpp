#pragma once
// Lines of a stream, read so that whatever waits to be written goes out
// before the reader blocks for more input.

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>

namespace zelkamo {

/// Reads lines from a stream buffer, each without its line feed and without a
/// carriage return before it. A line longer than `keptLength` is kept only up
/// to keptLength + 1 characters (enough to tell that it is too long); the rest
/// is read and dropped, so no line can take unbounded memory.
class LineReader {
 public:
  /// `pending` is flushed whenever the input has nothing buffered, before the
  /// reader asks it for more.
  LineReader(std::streambuf& input, std::ostream& pending, std::size_t keptLength);

  /// The next line into `line`; false at the end of the input. A last line
  /// without a line feed counts; nothing after the last line feed does.
  bool next(std::string& line);

 private:
  /// The next byte, or EOF; flushes `pending` first when the input has none buffered.
  std::streambuf::int_type nextByte();

  std::streambuf& input_;
  std::ostream& pending_;
  std::size_t keptLength_;
};

}  // namespace zelkamo
