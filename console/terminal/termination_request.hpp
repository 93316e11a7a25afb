#pragma once
// A request from outside to end the program (SIGTERM, SIGHUP, SIGINT, SIGQUIT).

namespace zelkamo {

/// Thrown from a key wait when a termination signal has arrived, so that the
/// program leaves through its normal restore path and then ends by that signal.
/// Deliberately not a std::exception: nothing on the way may mistake it for an error.
struct TerminationRequest {
  int signalNumber = 0;
};

}  // namespace zelkamo
