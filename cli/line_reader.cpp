/*
 * Assembles lines byte by byte from a stream buffer, flushing the waiting output before each read
 * that may block.
 */
#include "cli/line_reader.hpp"

namespace zelkamo {

LineReader::LineReader(std::streambuf& input, std::ostream& pending, std::size_t keptLength)
    : input_(input), pending_(pending), keptLength_(keptLength) {}

std::streambuf::int_type LineReader::nextByte() {
  if (input_.in_avail() <= 0) pending_.flush();
  return input_.sbumpc();
}

bool LineReader::next(std::string& line) {
  using Traits = std::streambuf::traits_type;
  line.clear();
  bool anyByte = false;
  bool cut = false;
  for (auto byte = nextByte(); !Traits::eq_int_type(byte, Traits::eof()); byte = nextByte()) {
    anyByte = true;
    const char c = Traits::to_char_type(byte);
    if (c == '\n') break;
    // With keptLength 255 up to 256 characters stay: room for a full-length value and its carriage
    // return, or proof that the line is too long.
    if (line.size() <= keptLength_) {
      line.push_back(c);
    } else {
      cut = true;
    }
  }
  // A cut line is too long with or without its carriage return.
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  return anyByte;
}

}  // namespace zelkamo
