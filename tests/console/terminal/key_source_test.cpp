// The key sources over descriptors: a redirected input byte by byte (paced
// where it brings nothing but NUL bytes), the terminal's bytes through the
// decoder, and the console served around the keys.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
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

/// Counts how often it acts on signals, emptying the wake pipe each time as
/// the terminal's console does (`onCall` then runs with the call's number), and
/// how often it is asked to show the screen. It takes "#" for itself and
/// types "12" and Enter in place of "@", as a click on a choice does.
class CountingService final : public ConsoleService {
 public:
  explicit CountingService(const Pipe& wake, std::function<void(int)> onCall = {})
      : wake_(wake), onCall_(std::move(onCall)) {}
  int wakeDescriptor() const override { return wake_.readEnd(); }
  void actOnSignals() override {
    ++calls;
    pollfd entry{wake_.readEnd(), POLLIN, 0};
    std::array<char, 16> drained{};
    while (::poll(&entry, 1, 0) > 0 && ::read(wake_.readEnd(), drained.data(), drained.size()) > 0) {
    }
    if (onCall_) onCall_(calls);
  }
  bool takeKey(const Key& key, std::vector<Key>& typed) override {
    if (key == Key::ordinary('@')) typed = {Key::ordinary('1'), Key::ordinary('2'), Key::ordinary('\r')};
    return key == Key::ordinary('#') || key == Key::ordinary('@');
  }
  void showScreen(bool keysWaiting) override { ++(keysWaiting ? shownWhileKeysWait : shown); }
  bool showsScreen() const override { return true; }
  int calls = 0;
  int shown = 0;  ///< when no key was waiting
  int shownWhileKeysWait = 0;

 private:
  const Pipe& wake_;
  std::function<void(int)> onCall_;
};

/// Thrown by a service to end a wait in a test.
struct StopWaiting {};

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

TEST(InputKeySource, ActsOnSignalsBeforeEveryKeyAndShowsTheScreenOnlyWhenNoneIsWaiting) {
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
  EXPECT_EQ(service.shown, 0) << "shown in full while keys were waiting";
  EXPECT_EQ(keys.takeKey(false), std::nullopt);
  EXPECT_EQ(service.shown, 1) << "the last key's screen is never shown";
}

TEST(InputKeySource, AWakeUpEndsTheWaitAndActsOnSignalsAgain) {
  Pipe input;
  Pipe wake;
  // A signal arrives just after the console acted on signals and before the
  // wait begins; the wait must end at once and act again.
  CountingService service(wake, [&wake](int call) {
    if (call == 1) wake.type("!");
    if (call == 2) throw StopWaiting{};
  });
  ByteKeySource keys(input.readEnd(), &service);
  EXPECT_THROW(keys.takeKey(true), StopWaiting);
}

TEST(InputKeySource, HandsOutTheKeysTheConsoleTypesInPlaceOfTheOnesItTakes) {
  Pipe input;
  Pipe wake;
  CountingService service(wake);
  TerminalKeySource keys(input.readEnd(), &service);
  input.type("a#@b");
  std::vector<Key> taken;
  for (int count = 0; count < 5; ++count) taken.push_back(*keys.takeKey(true));
  EXPECT_EQ(taken, (std::vector<Key>{Key::ordinary('a'), Key::ordinary('1'), Key::ordinary('2'), Key::ordinary('\r'),
                                     Key::ordinary('b')}));
  // Thrown away with the waiting keys, as at the report's key prompt.
  input.type("@");
  EXPECT_EQ(keys.takeKey(true), Key::ordinary('1'));
  keys.discardWaitingKeys();
  EXPECT_EQ(keys.takeKey(false), std::nullopt);
}

TEST(ByteKeySource, PausesReadingAfterNothingButNulBytes) {
  Pipe input;
  Pipe wake;
  CountingService service(wake);
  ByteKeySource keys(input.readEnd(), &service);
  input.type(std::string_view("\0\0", 2));
  EXPECT_EQ(keys.takeKey(false), Key::ordinary(0));
  EXPECT_EQ(keys.takeKey(false), Key::ordinary(0));
  input.type("x");
  EXPECT_EQ(keys.takeKey(false), std::nullopt) << "read at once after a read of NUL bytes only";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(keys.takeKey(true), Key::ordinary('x'));
  EXPECT_GE(std::chrono::steady_clock::now() - start, ByteKeySource::nulPause / 2);
  input.type(std::string_view("y\0", 2));
  EXPECT_EQ(keys.takeKey(false), Key::ordinary('y'));
  EXPECT_EQ(keys.takeKey(false), Key::ordinary(0));
  input.type("z");
  EXPECT_EQ(keys.takeKey(false), Key::ordinary('z')) << "a read with a key in it pauses nothing";
}

}  // namespace
}  // namespace zelkamo
