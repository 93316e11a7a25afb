/*
 * Runs a program on a pseudo-terminal and plays the terminal's part. Output read from the master
 * is kept raw and fed to an emulator, which the screen queries consult; typed bytes and the
 * emulator's replies wait in one buffer until the master takes them. No thread works in the
 * background: the waiting and sending calls pump both directions, so a query shows the screen as
 * of the last pump. The exit status is collected once and remembered, which also marks the process
 * id as no longer the child's.
 */
#include "testkit/harness/pty_terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "testkit/harness/child_environment.hpp"
#include "testkit/harness/private_modes.hpp"
#include "testkit/harness/pty_child.hpp"
#include "testkit/harness/resize_request_scanner.hpp"
#include "testkit/harness/terminal_emulator.hpp"

namespace zelkamo::testing {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto conditionTick = 20ms;        // conditions may depend on more than the output
constexpr auto exitTick = 5ms;              // how often waitForExit asks for the child's status
constexpr auto drainQuiet = 20ms;           // after the exit: how long to wait for output of others
constexpr auto drainLimit = 1s;             // ... and at most
constexpr auto sendLimit = 5s;              // a child that takes no input for this long is stuck
constexpr std::size_t readLimit = 1 << 16;  // bytes read in one go, so a flood cannot starve the caller

// Reads errno as it stands, so call it directly after the failed system call.
std::system_error systemError(const std::string& what) { return {errno, std::generic_category(), what}; }

// Rounds up, since a remaining 0.3 ms cut to 0 would make poll return at once and the caller's
// loop spin. Negative times become 0, because poll takes a negative timeout as endless.
int pollMilliseconds(Clock::duration timeout) {
  auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
  return static_cast<int>(std::clamp<decltype(milliseconds)>(milliseconds, 0, INT_MAX));
}

// The kernel holds both sizes as unsigned short: without the upper bound, 65536 columns would be
// cast to 0.
void checkSize(int columns, int rows) {
  if (columns < 1 || rows < 1 || columns > USHRT_MAX || rows > USHRT_MAX)
    throw std::invalid_argument("terminal size " + std::to_string(columns) + "x" + std::to_string(rows));
}

}  // namespace

struct PtyTerminal::State {
  // The emulator gets the size in options and the child the one in launch; the two may differ. The
  // callback holds this, so a State must stay at its address.
  State(const ChildLaunch& launch, const Options& options)
      : honourResizeRequests(options.honourResizeRequests),
        largestColumns(options.largestColumns),
        largestRows(options.largestRows),
        emulator(options.rows, options.columns, [this](std::string_view reply) { pendingInput.append(reply); }),
        child(startInPty(launch)) {}

  ~State() {
    // A collected process id may already belong to another process, so it must not be killed.
    // Otherwise the child is killed and waited for, which leaves no zombie.
    if (exitCode) return;
    ::kill(child.pid, SIGKILL);
    while (::waitpid(child.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }

  State(const State&) = delete;
  State& operator=(const State&) = delete;

  /// Whether the child side can still write anything to the terminal.
  bool moreOutputPossible() const { return child.master.valid() && !outputEnded; }

  /// Waits up to `timeout` for output (or room for pending input), then reads
  /// what has come and writes what fits. True when output arrived.
  bool pump(Clock::duration timeout) {
    pollfd entry{child.master.get(), 0, 0};
    if (moreOutputPossible()) entry.events |= POLLIN;
    if (child.master.valid() && !pendingInput.empty()) entry.events |= POLLOUT;
    // With nothing to wait for, sleeping keeps the callers' loops from spinning: poll would still
    // report a hangup and return immediately.
    if (entry.events == 0) {
      std::this_thread::sleep_for(timeout);
      return false;
    }
    int ready = ::poll(&entry, 1, pollMilliseconds(timeout));
    if (ready < 0) {
      if (errno == EINTR) return false;
      throw systemError("poll on the pty master");
    }
    // A hangup can arrive with bytes still unread, and it takes a failing read to set outputEnded,
    // so POLLHUP and POLLERR lead to a read as well.
    bool arrived = (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0 && readAvailable();
    // Writing comes after reading so that replies the emulator has just produced leave in the same
    // round.
    if (child.master.valid() && !pendingInput.empty()) writePending();
    return arrived;
  }

  bool readAvailable() {
    char buffer[4096];
    std::size_t total = 0;
    // Checked before each read: sixteen full buffers of 4096 bytes reach the limit, and the rest
    // stays in the kernel for the next pump.
    while (total < readLimit) {
      auto count = ::read(child.master.get(), buffer, sizeof buffer);
      if (count > 0) {
        take(std::string_view(buffer, static_cast<std::size_t>(count)));
        total += static_cast<std::size_t>(count);
      } else if (count < 0 && errno == EINTR) {
        continue;
      } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        break;
      } else {
        // EIO: no process has the terminal open any more; everything written has been read.
        outputEnded = true;
        break;
      }
    }
    return total > 0;
  }

  void writePending() {
    while (!pendingInput.empty()) {
      auto count = ::write(child.master.get(), pendingInput.data(), pendingInput.size());
      if (count > 0) {
        // The terminal may take only part of the bytes; the remainder keeps its place at the
        // front.
        pendingInput.erase(0, static_cast<std::size_t>(count));
      } else if (count < 0 && errno == EINTR) {
        continue;
      } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return;
      } else {
        // Emptying the buffer also ends deliverPendingInput, so sending to a terminal nobody reads
        // returns without an error.
        pendingInput.clear();  // nobody is left to read it
        return;
      }
    }
  }

  /// Keeps and interprets output, acting on size requests where they stand in the stream.
  void take(std::string_view chunk) {
    output.append(chunk);
    if (!honourResizeRequests) return emulator.feed(chunk);
    std::size_t start = 0;
    for (std::size_t index = 0; index < chunk.size(); ++index) {
      // The scanner gets single bytes and outlives the chunk, so a request may be split between
      // two reads. If one ends at index 9 of 30 bytes, bytes 0 to 9 are fed, the size changes, and
      // bytes 10 to 29 are interpreted at the new size.
      auto request = scanner.feed(chunk[index]);
      if (!request) continue;
      emulator.feed(chunk.substr(start, index + 1 - start));
      start = index + 1;
      // A dimension that is not positive keeps its current value, then the limit applies: 50 rows
      // and 0 columns, with at most 40 rows and 80 current columns, give 40 by 80.
      applySize(granted(request->rows > 0 ? request->rows : emulator.rows(), largestRows),
                granted(request->columns > 0 ? request->columns : emulator.columns(), largestColumns));
    }
    emulator.feed(chunk.substr(start));
  }

  /// What a request for `count` cells gets where at most `largest` fit (0: any).
  static int granted(int count, int largest) { return largest > 0 ? std::min(count, largest) : count; }

  void applySize(int rows, int columns) {
    emulator.resize(rows, columns);
    // A changed kernel size makes the kernel send SIGWINCH to the terminal's foreground process
    // group. On a closed terminal only the emulator changes.
    applyKernelSize(rows, columns);
  }

  void applyKernelSize(int rows, int columns) {
    if (!child.master.valid()) return;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (::ioctl(child.master.get(), TIOCSWINSZ, &size) != 0) throw systemError("TIOCSWINSZ");
  }

  /// Collects the exit status if the child has ended (or, with `options` 0, waits for it).
  bool reap(int options) {
    // A status can be collected only once; a second waitpid would fail with ECHILD.
    if (exitCode) return true;
    int status = 0;
    pid_t result = 0;
    do {
      result = ::waitpid(child.pid, &status, options);
    } while (result < 0 && errno == EINTR);
    if (result < 0) throw systemError("waitpid");
    if (result == 0) return false;
    // Follows the shell's convention: exit(3) gives 3, death by SIGKILL gives 128 + 9 = 137.
    exitCode = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return true;
  }

  /// Reads what the ended child left in the terminal; waits a little for
  /// processes that still hold it, but not for ever.
  void drain() {
    auto deadline = Clock::now() + drainLimit;
    // The first quiet 20 ms end the loop; a leftover process writing every 10 ms is cut off by the
    // deadline.
    while (moreOutputPossible() && Clock::now() < deadline && pump(drainQuiet)) {
    }
  }

  bool honourResizeRequests;
  int largestColumns;
  int largestRows;
  std::string pendingInput;  ///< typed bytes and the emulator's answers, not yet written
  TerminalEmulator emulator;
  ResizeRequestScanner scanner;
  std::string output;
  bool outputEnded = false;
  std::optional<int> exitCode;
  PtyChild child;  ///< last, so that the emulator exists before the child can answer
};

PtyTerminal::PtyTerminal(std::vector<std::string> argv, Options options) {
  checkSize(options.columns, options.rows);
  // A positive start size applies to the child's terminal alone, while the emulator keeps the
  // regular size.
  const int startColumns = options.startColumnsWithoutEmulator > 0 ? options.startColumnsWithoutEmulator
                                                                   : options.columns;
  const int startRows = options.startRowsWithoutEmulator > 0 ? options.startRowsWithoutEmulator : options.rows;
  checkSize(startColumns, startRows);
  ChildLaunch launch{
      .argv = std::move(argv),
      .environment = childEnvironment(environ, options.term, options.environment),
      .rows = startRows,
      .columns = startColumns,
      .standardInput = options.standardInput,
      .standardOutput = options.standardOutput,
  };
  state_ = std::make_unique<State>(launch, options);
}

PtyTerminal::~PtyTerminal() = default;

void PtyTerminal::send(std::string_view bytes) {
  state_->pendingInput.append(bytes);
  deliverPendingInput("send");
}

void PtyTerminal::click(int row, int column) {
  state_->emulator.click(row, column);
  deliverPendingInput("click");
}

void PtyTerminal::turnWheel(WheelTurn turn, int row, int column) {
  state_->emulator.turnWheel(turn, row, column);
  deliverPendingInput("turnWheel");
}

// Returns once the kernel has accepted the bytes, which does not mean the child has read them. It
// pumps while waiting because a child blocked on writing to a full terminal would never get round
// to reading.
void PtyTerminal::deliverPendingInput(const std::string& operation) {
  auto& state = *state_;
  if (!state.child.master.valid()) throw std::logic_error(operation + ": the terminal has been closed");
  state.writePending();
  auto deadline = Clock::now() + sendLimit;
  while (!state.pendingInput.empty()) {
    auto remaining = deadline - Clock::now();
    if (remaining <= Clock::duration::zero())
      throw std::runtime_error(operation + ": the child has taken no input for 5 seconds");
    state.pump(std::min<Clock::duration>(remaining, conditionTick));
  }
}

// Pumps once before the first check, so even a zero timeout sees output that has already come.
// When no more output can follow, it returns false without waiting out the timeout.
bool PtyTerminal::waitUntil(const std::function<bool(const PtyTerminal&)>& condition,
                            std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  state_->pump(Clock::duration::zero());
  for (;;) {
    if (condition(*this)) return true;
    if (!state_->moreOutputPossible()) return false;
    auto remaining = deadline - Clock::now();
    if (remaining <= Clock::duration::zero()) return false;
    state_->pump(std::min<Clock::duration>(remaining, conditionTick));
  }
}

// Rows are joined with newlines, so text that wraps onto the next row is not found as one piece.
bool PtyTerminal::waitForText(std::string_view utf8, std::chrono::milliseconds timeout) {
  return waitUntil(
      [utf8](const PtyTerminal& terminal) { return terminal.screenText().find(utf8) != std::string::npos; }, timeout);
}

// Each arrival renews the quiet period but not the limit: with quiet 50 ms and limit 200 ms, a
// child writing every 30 ms is left after 200 ms.
void PtyTerminal::settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
  auto end = Clock::now() + limit;
  auto quietEnd = Clock::now() + quiet;
  for (;;) {
    auto now = Clock::now();
    auto until = std::min(quietEnd, end);
    if (now >= until || !state_->moreOutputPossible()) return;
    if (state_->pump(until - now)) quietEnd = Clock::now() + quiet;
  }
}

std::string PtyTerminal::rowText(int row) const { return state_->emulator.rowText(row); }

std::string PtyTerminal::screenText() const {
  std::string text;
  for (int row = 1; row <= rows(); ++row) text += rowText(row) + "\n";
  return text;
}

ScreenCell PtyTerminal::cell(int row, int column) const { return state_->emulator.cell(row, column); }
int PtyTerminal::cursorRow() const { return state_->emulator.cursorRow(); }
int PtyTerminal::cursorColumn() const { return state_->emulator.cursorColumn(); }
bool PtyTerminal::cursorVisible() const { return state_->emulator.cursorVisible(); }
bool PtyTerminal::alternateScreen() const { return state_->emulator.alternateScreen(); }
bool PtyTerminal::mouseReporting() const { return state_->emulator.mouseReporting(); }

// The qualified name is needed because the member hides the free function of the same name.
bool PtyTerminal::privateModeOn(int mode) const { return zelkamo::testing::privateModeOn(output(), mode); }

bool PtyTerminal::alternateScrolling() const {
  constexpr int alternateScrollMode = 1007;
  return privateModeOn(alternateScrollMode);
}
int PtyTerminal::columns() const { return state_->emulator.columns(); }
int PtyTerminal::rows() const { return state_->emulator.rows(); }

termios PtyTerminal::modes() const {
  if (!state_->child.master.valid()) throw std::logic_error("modes: the terminal has been closed");
  termios modes{};
  // On Linux the master reports the settings that the child made on its own side of the terminal.
  if (::tcgetattr(state_->child.master.get(), &modes) != 0) throw systemError("tcgetattr on the pty master");
  return modes;
}

void PtyTerminal::resize(int columns, int rows) {
  checkSize(columns, rows);
  state_->applySize(rows, columns);
}

// The emulator keeps its old size and goes on interpreting output at it.
void PtyTerminal::resizeWithoutEmulator(int columns, int rows) {
  checkSize(columns, rows);
  state_->applyKernelSize(rows, columns);
}

void PtyTerminal::signal(int signalNumber) {
  if (state_->exitCode) return;
  if (::kill(state_->child.pid, signalNumber) != 0) throw systemError("kill");
}

void PtyTerminal::closeTerminal() {
  // Saves output that has already come, up to one pump's worth, before the master goes.
  if (state_->moreOutputPossible()) state_->pump(Clock::duration::zero());
  state_->child.master.reset();
}

// Reads while waiting, since a child blocked on a full terminal could not exit. On a timeout the
// child is left running.
std::optional<int> PtyTerminal::waitForExit(std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (!state_->reap(WNOHANG)) {
    auto remaining = deadline - Clock::now();
    if (remaining <= Clock::duration::zero()) return std::nullopt;
    state_->pump(std::min<Clock::duration>(remaining, exitTick));
  }
  state_->drain();
  return state_->exitCode;
}

// Output stays in the kernel, so a child that writes more than the terminal holds blocks, and the
// wait times out.
std::optional<int> PtyTerminal::waitForExitWithoutReading(std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (!state_->reap(WNOHANG)) {
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(exitTick);
  }
  return state_->exitCode;
}

// Zero can also mean that the terminal is closed or the query failed.
std::size_t PtyTerminal::unreadOutput() const {
  int count = 0;
  if (!state_->child.master.valid() || ::ioctl(state_->child.master.get(), FIONREAD, &count) != 0) return 0;
  return static_cast<std::size_t>(count);
}

pid_t PtyTerminal::pid() const { return state_->child.pid; }

const std::string& PtyTerminal::output() const { return state_->output; }

}  // namespace zelkamo::testing
