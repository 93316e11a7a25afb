// The key sources over descriptors: a redirected input byte by byte, the
// terminal's bytes through the decoder, and the console served around each key.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <functional>
#include <string_view>

#include "console/terminal/key_sources.hpp"

namespace zelkamo {
namespace {

/// A pipe whose write end stands for the typist.
class Pipe {
 public:
  Pipe() {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
    read_ = fds[0];
    write_ = fds[1];
  }
  ~Pipe() {
    ::close(read_);
    closeWriteEnd();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int readEnd() const { return read_; }
  int writeEnd() const { return write_; }
  void type(std::string_view bytes) const {
    ASSERT_EQ(::write(write_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void closeWriteEnd() {
    if (write_ >= 0) ::close(write_);
    write_ = -1;
  }

 private:
  int read_ = -1;
  int write_ = -1;
};

/// Counts how often it is served and empties the wake pipe each time, as the
/// terminal's console does; `onCall` then runs with the call's number.
class CountingService final : public ConsoleService {
 public:
  explicit CountingService(const Pipe& wake, std::function<void(int)> onCall = {})
      : wake_(wake), onCall_(std::move(onCall)) {}
  int wakeDescriptor() const override { return wake_.readEnd(); }
  void serviceConsole() override {
    ++calls;
    pollfd entry{wake_.readEnd(), POLLIN, 0};
    std::array<char, 16> drained{};
    while (::poll(&entry, 1, 0) > 0 && ::read(wake_.readEnd(), drained.data(), drained.size()) > 0) {
    }
    if (onCall_) onCall_(calls);
  }
  int calls = 0;

 private:
  const Pipe& wake_;
  std::function<void(int)> onCall_;
};

TEST(ByteKeySource, GivesEveryByteAsAnOrdinaryKeyThenEndOfInput) {
  Pipe input;
  ByteKeySource keys(input.readEnd(), nullptr);
  input.type(std::string_view("a\x1b[\xff\0", 5));
  input.closeWriteEnd();
  for (const std::uint8_t expected : std::array<std::uint8_t, 5>{'a', 27, '[', 255, 0}) {
    EXPECT_EQ(keys.takeKey(true), Key::ordinary(expected)) << "byte " << int{expected};
  }
  EXPECT_THROW(keys.takeKey(true), EndOfInput);
  EXPECT_THROW(keys.takeKey(false), EndOfInput) << "the end stays the end";
}

TEST(ByteKeySource, PollsAnEmptyPipeWithoutWaiting) {
  Pipe input;
  ByteKeySource keys(input.readEnd(), nullptr);
  EXPECT_EQ(keys.takeKey(false), std::nullopt);
  input.type("x");
  EXPECT_EQ(keys.takeKey(false), Key::ordinary('x'));
  EXPECT_EQ(keys.takeKey(false), std::nullopt);
}

TEST(TerminalKeySource, DecodesEscapeSequencesAndALoneEsc) {
  Pipe input;
  TerminalKeySource keys(input.readEnd(), nullptr);
  input.type("\x1b[A\x03");
  EXPECT_EQ(keys.takeKey(true), Key::extended(72));
  EXPECT_EQ(keys.takeKey(true), Key::ordinary(3));
  input.type("\x1b");
  EXPECT_EQ(keys.takeKey(false), std::nullopt) << "Esc may still begin a sequence";
  // The wait ends at the decoder's deadline with no further byte.
  EXPECT_EQ(keys.takeKey(true), Key::ordinary(27));
}

TEST(TerminalKeySource, EndsTheInputWhenTheTerminalHangsUp) {
  Pipe input;
  TerminalKeySource keys(input.readEnd(), nullptr);
  input.closeWriteEnd();
  EXPECT_THROW(keys.takeKey(true), EndOfInput);
  EXPECT_THROW(keys.takeKey(false), EndOfInput);
}

TEST(TerminalKeySource, ThrowsAwayWaitingKeys) {
  Pipe input;
  TerminalKeySource keys(input.readEnd(), nullptr);
  input.type("ab\x1b");
  EXPECT_EQ(keys.takeKey(false), Key::ordinary('a'));
  keys.discardWaitingKeys();
  EXPECT_EQ(keys.takeKey(false), std::nullopt);
  input.type("c");
  EXPECT_EQ(keys.takeKey(false), Key::ordinary('c')) << "a pending Esc must not swallow the next key";
}

TEST(InputKeySource, ServesTheConsoleBeforeEveryKey) {
  Pipe input;
  Pipe wake;
  CountingService service(wake);
  TerminalKeySource keys(input.readEnd(), &service);
  input.type("ab");
  keys.takeKey(true);
  const int afterFirst = service.calls;
  EXPECT_GE(afterFirst, 1);
  keys.takeKey(true);
  EXPECT_GT(service.calls, afterFirst);
  EXPECT_EQ(keys.takeKey(false), std::nullopt);
}

TEST(InputKeySource, AWakeUpEndsTheWaitAndServesTheConsole) {
  Pipe input;
  Pipe wake;
  // A signal arrives just after the console was served and before the wait
  // begins; the wait must end at once and serve the console again.
  CountingService service(wake, [&wake](int call) {
    if (call == 1) wake.type("!");
    if (call == 2) throw TerminationRequest{SIGTERM};
  });
  ByteKeySource keys(input.readEnd(), &service);
  EXPECT_THROW(keys.takeKey(true), TerminationRequest);
}

}  // namespace
}  // namespace zelkamo
