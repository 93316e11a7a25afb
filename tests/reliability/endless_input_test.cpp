// Keys from a redirected standard input that never ends: a pipe whose writer
// stays silent, and /dev/zero. The keys do not come from the terminal, so the
// terminal's Ctrl+C and Ctrl+\ end the program as they end any other; and an
// input of nothing but NUL bytes, which are no keys, costs no CPU.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>

#include "testkit/harness/process_cpu.hpp"
#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

/// A named pipe held open for writing by the test, which never writes to it.
class SilentPipe {
 public:
  SilentPipe() : path_(std::filesystem::temp_directory_path() / ("zelkamo-silent-" + std::to_string(::getpid()))) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), "mkfifo");
    // Opened for reading too, so that the open does not wait for a reader.
    writer_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    if (writer_ < 0) throw std::system_error(errno, std::generic_category(), "open the pipe");
  }
  ~SilentPipe() {
    ::close(writer_);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  SilentPipe(const SilentPipe&) = delete;
  SilentPipe& operator=(const SilentPipe&) = delete;

  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
  int writer_ = -1;
};

struct EndlessInput {
  const char* name;
  bool silentPipe;  ///< a pipe that never brings a byte; otherwise /dev/zero
};

struct SignalKey {
  const char* name;
  const char* typed;
  int signalNumber;
};

void PrintTo(const EndlessInput& input, std::ostream* out) { *out << input.name; }
void PrintTo(const SignalKey& key, std::ostream* out) { *out << key.name; }

const EndlessInput endlessInputs[] = {{"SilentPipe", true}, {"DevZero", false}};
const SignalKey signalKeys[] = {{"CtrlC", "\x03", SIGINT}, {"CtrlBackslash", "\x1c", SIGQUIT}};

class KeysFromAnEndlessInput : public ::testing::TestWithParam<std::tuple<EndlessInput, SignalKey>> {};

TEST_P(KeysFromAnEndlessInput, LeaveTheTerminalsSignalKeysTheirMeaning) {
  const auto& [input, key] = GetParam();
  std::optional<SilentPipe> pipe;
  if (input.silentPipe) pipe.emplace();
  PtyTerminal::Options options;
  options.standardInput = pipe ? pipe->path() : "/dev/zero";
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  terminal.send(key.typed);
  EXPECT_EQ(terminal.waitForExit(2s), 128 + key.signalNumber) << terminal.screenText();
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Inputs, KeysFromAnEndlessInput,
                         ::testing::Combine(::testing::ValuesIn(endlessInputs), ::testing::ValuesIn(signalKeys)),
                         [](const ::testing::TestParamInfo<std::tuple<EndlessInput, SignalKey>>& param) {
                           return std::string(std::get<0>(param.param).name) + std::get<1>(param.param).name;
                         });

TEST(NulBytesAsKeys, AreReadWithoutBurningTheCpu) {
  PtyTerminal::Options options;
  options.standardInput = "/dev/zero";
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  const long before = cpuTicks(terminal.pid());
  std::this_thread::sleep_for(2s);
  const long used = cpuTicks(terminal.pid()) - before;
  // A busy loop takes all 2 s; a tenth of that is the generous bound.
  EXPECT_LE(static_cast<double>(used) * millisecondsPerTick(), 200.0) << used << " ticks of CPU in 2 s";
  terminal.settle();
  EXPECT_TRUE(showsMenu(terminal)) << "the NUL bytes changed the menu:\n" << terminal.screenText();
}

}  // namespace
}  // namespace zelkamo::testing
