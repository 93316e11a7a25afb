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

int runStreaming(std::streambuf& input, std::streambuf& output) {
  const std::vector<std::string_view> arguments = {"2", "-"};
  std::istream in(&input);
  std::ostream out(&output);
  std::ostringstream err;
  return runCommandLine(arguments, in, out, err);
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
  // Asked for the second and third piece, for the end within the last line,
  // and for the end once more after it.
  const std::vector<std::string> expected = {"", celsius37, threeLines, threeLines, allLines};
  EXPECT_EQ(input.deliveredAtEachWait(), expected);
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

}  // namespace
}  // namespace zelkamo
