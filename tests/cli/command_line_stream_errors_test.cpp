// The command line when its streams fail: a refused or full standard output,
// an unreadable standard input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "runtime/io/descriptor_streams.hpp"

namespace zelkamo::testing {
namespace {

/// A stream buffer that refuses every byte, as a full disk does, without a reason.
class RefusingBuffer : public std::streambuf {
 protected:
  // With no buffer area set up, a byte put into the stream comes here, and the end-of-file answer
  // makes the stream set its badbit.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// The third call has a wrong line, which alone would give status 2; the failed output turns it
// into 1, and its message is the sole one on standard error.
TEST(CommandLineOutput, RefusedOutputIsAFailureThatOutweighsAWrongLine) {
  struct Call {
    std::vector<std::string_view> arguments;
    std::string input;
  };
  for (const Call& call : {Call{{"2", "37"}, ""}, Call{{"--list"}, ""}, Call{{"2", "-"}, "1\nabc\n"}}) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::istringstream in(call.input);
    std::ostringstream err;
    EXPECT_EQ(runCommandLine(call.arguments, in, out, err), 1) << call.arguments[0];
    EXPECT_EQ(err.str(), "zelkamo: Schreibfehler auf der Standardausgabe\n");
    // A new stream has an empty exception mask, so a mask set during the run and left behind would
    // show here.
    EXPECT_EQ(out.exceptions(), std::ios::goodbit) << "the stream's exception mask is given back";
  }
}

/// A descriptor opened for the time of a test.
class OpenedFile {
 public:
  OpenedFile(const char* path, int flags) : fd_(::open(path, flags | O_CLOEXEC)) {}
  ~OpenedFile() {
    // A failed open leaves -1, which must not be closed.
    if (fd_ >= 0) ::close(fd_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// On Linux a write to /dev/full fails for lack of space, so the message has a reason in brackets,
// unlike the one for RefusingBuffer.
TEST(CommandLineOutput, WriteErrorOfADescriptorNamesItsReason) {
  const OpenedFile full("/dev/full", O_WRONLY);
  ASSERT_GE(full.fd(), 0);
  DescriptorOutputBuffer buffer(full.fd());
  std::ostream out(&buffer);
  std::istringstream in;
  std::ostringstream err;
  EXPECT_EQ(runCommandLine(std::vector<std::string_view>{"2", "37"}, in, out, err), 1);
  EXPECT_EQ(err.str(), "zelkamo: Schreibfehler auf der Standardausgabe (kein Platz mehr auf dem Ger\u00E4t)\n");
}

// A directory can be opened for reading, but read() on it fails; that must not pass for an empty
// input, which would end with status 0.
TEST(CommandLineInput, ReadErrorIsAFailureWithItsReason) {
  const OpenedFile directory("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory.fd(), 0);
  DescriptorInputBuffer buffer(directory.fd());
  std::istream in(&buffer);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runCommandLine(std::vector<std::string_view>{"2", "-"}, in, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "zelkamo: Lesefehler auf der Standardeingabe (ist ein Verzeichnis)\n");
}

}  // namespace
}  // namespace zelkamo::testing
