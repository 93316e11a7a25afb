// "zelkamo N -" as a pipe sees it: results buffered while input is at hand,
// flushed before the program waits for more.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"

namespace zelkamo {
namespace {

/// Output that reaches the other end only when flushed.
class FlushedOutput : public std::streambuf {
 public:
  const std::string& delivered() const { return delivered_; }
  std::size_t flushCount() const { return flushes_; }

 protected:
  int_type overflow(int_type byte) override {
    if (!traits_type::eq_int_type(byte, traits_type::eof())) pending_ += traits_type::to_char_type(byte);
    return traits_type::not_eof(byte);
  }
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    pending_.append(bytes, static_cast<std::size_t>(count));
    return count;
  }
  int sync() override {
    delivered_ += pending_;
    pending_.clear();
    ++flushes_;
    return 0;
  }

 private:
  std::string pending_;
  std::string delivered_;
  std::size_t flushes_ = 0;
};

/// Input that arrives in pieces, as a writer on the other end of a pipe sends
/// it; notes what the output had delivered each time the reader asked for more.
class PiecewiseInput : public std::streambuf {
 public:
  PiecewiseInput(std::vector<std::string> pieces, const FlushedOutput& output)
      : pieces_(std::move(pieces)), output_(output) {}

  /// What had been delivered each time the reader asked for more.
  const std::vector<std::string>& deliveredAtEachWait() const { return seen_; }

 protected:
  int_type underflow() override {
    seen_.push_back(output_.delivered());
    if (next_ == pieces_.size()) return traits_type::eof();
    std::string& piece = pieces_[next_++];
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(piece[0]);
  }

 private:
  std::vector<std::string> pieces_;
  const FlushedOutput& output_;
  std::size_t next_ = 0;
  std::vector<std::string> seen_;
};

int runStreaming(std::streambuf& input, std::streambuf& output, std::ostream& err) {
  const std::vector<std::string_view> arguments = {"2", "-"};
  std::istream in(&input);
  std::ostream out(&output);
  return runCommandLine(arguments, in, out, err);
}

int runStreaming(std::streambuf& input, std::streambuf& output) {
  std::ostringstream err;
  return runStreaming(input, output, err);
}

/// The text in pieces of `size` bytes (the last one shorter).
std::vector<std::string> piecesOf(const std::string& text, std::size_t size) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size(); at += size) pieces.push_back(text.substr(at, size));
  return pieces;
}

const std::string celsius37 = " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n";
const std::string celsius100 = " 100 \u00B0C = 212 \u00B0F(Fahrenh)\n";
const std::string celsiusMinus40 = "-40 \u00B0C = -40 \u00B0F(Fahrenh)\n";

TEST(Streaming, EveryFinishedLineIsDeliveredBeforeTheNextWait) {
  FlushedOutput output;
  // The second piece finishes the line "100" that the first one began.
  PiecewiseInput input({"37\n10", "0\n-40\n", "5"}, output);
  EXPECT_EQ(runStreaming(input, output), 0);
  const std::string threeLines = celsius37 + celsius100 + celsiusMinus40;
  const std::string allLines = threeLines + " 5 \u00B0C = 41 \u00B0F(Fahrenh)\n";
  const std::vector<std::string>& seen = input.deliveredAtEachWait();
  // Asked for the second piece: the first line is out; for the third: the
  // line that the second piece finished and the one after it.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], "");
  EXPECT_EQ(seen[1], celsius37);
  EXPECT_EQ(seen[2], threeLines);
  // Asked for the end within the unfinished last line.
  EXPECT_EQ(seen[3], threeLines);
  EXPECT_EQ(output.delivered(), allLines);
}

TEST(Streaming, InputAtHandIsWrittenInOneGoNotLineByLine) {
  std::string manyLines;
  for (int i = 0; i < 1000; ++i) manyLines += "37\n";
  FlushedOutput output;
  PiecewiseInput input({manyLines}, output);
  EXPECT_EQ(runStreaming(input, output), 0);
  EXPECT_EQ(output.delivered().size(), 1000 * celsius37.size());
  // Once before the first wait, once before the end is seen, once at the end.
  EXPECT_LE(output.flushCount(), 3u);
}

TEST(Streaming, LinesSplitAcrossPiecesReadAsInOnePiece) {
  const std::string digits255 = std::string(254, '0') + "1";
  struct Input {
    std::string text;
    std::string out;
    std::string err;
    int exitCode;
  };
  const std::string celsius1 = " 1 \u00B0C = 33.8 \u00B0F(Fahrenh)\n";
  const std::vector<Input> inputs = {
      {"37\n\n100\r\n" + digits255 + "\r\n-40\n5",
       celsius37 + celsius100 + celsius1 + celsiusMinus40 + " 5 \u00B0C = 41 \u00B0F(Fahrenh)\n",
       "zelkamo: ung\u00FCltiger Wert \u00BB\u00AB in Zeile 2\n", 2},
      {"37\n" + digits255 + "0\r\n100\n", celsius37 + celsius100,
       "zelkamo: ung\u00FCltiger Wert \u00BB" + std::string(40, '0') + "...\u00AB in Zeile 2 (mehr als 255 Zeichen)\n",
       2},
  };
  for (const Input& input : inputs) {
    for (const std::size_t size : {1UL, 2UL, 3UL, 7UL, 255UL, 256UL, 257UL}) {
      FlushedOutput output;
      PiecewiseInput pieces(piecesOf(input.text, size), output);
      std::ostringstream err;
      EXPECT_EQ(runStreaming(pieces, output, err), input.exitCode) << "pieces of " << size;
      EXPECT_EQ(output.delivered(), input.out) << "pieces of " << size;
      EXPECT_EQ(err.str(), input.err) << "pieces of " << size;
    }
  }
}

}  // namespace
}  // namespace zelkamo
