#pragma once
// The signals the console acts on while it runs: a change of the window's
// size, a stop and a continue. The handlers only record the signal and write
// one byte to a pipe; the key wait reads the pipe and acts. (Signals that end
// the program are the terminal rescue's.)

namespace zelkamo {

/// Catches SIGWINCH, SIGTSTP and SIGCONT for as long as it exists. Only one may
/// exist at a time.
class SignalRelay {
 public:
  /// Makes the wake-up pipe and installs the handlers; throws std::system_error
  /// when the pipe cannot be made.
  SignalRelay();
  /// Puts the previous handlers back and closes the pipe.
  ~SignalRelay();
  SignalRelay(const SignalRelay&) = delete;
  SignalRelay& operator=(const SignalRelay&) = delete;

  /// Becomes readable when a signal has arrived.
  int wakeDescriptor() const;
  /// Empties the wake-up pipe (the recorded signals stay); costs no system call when it is empty.
  void drainWakeups();

  /// Whether the window size has changed since the last call.
  bool takeResize();
  /// Whether a stop (SIGTSTP) was asked for since the last call.
  bool takeSuspend();
  /// Whether the process was continued (SIGCONT) since the last call.
  bool takeContinue();

  /// Stops the process as SIGTSTP's own action does and returns once it is
  /// continued (at once where the kernel discards the stop).
  void stopProcess();
};

}  // namespace zelkamo
