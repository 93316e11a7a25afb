#pragma once
// What a key source does for the console around each key: the console's chance
// to act on signals and to show the screen before the program waits.

namespace zelkamo {

/// The console as a key source sees it.
class ConsoleService {
 public:
  virtual ~ConsoleService() = default;
  /// Becomes readable when the console needs attention during a key wait.
  virtual int wakeDescriptor() const = 0;
  /// Brings the console up to date before a key is taken or waited for: acts on
  /// the signals that arrived (throws TerminationRequest for a request to end)
  /// and shows what the screen model has changed.
  virtual void serviceConsole() = 0;
};

}  // namespace zelkamo
