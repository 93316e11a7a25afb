#pragma once
// Reading and writing the console's descriptors: waiting for input without
// using the CPU (woken early by the signal relay's pipe), reading what has
// arrived, and writing a text out in full.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zelkamo {

/// What ended a wait.
enum class WaitOutcome { InputReady, Woken, TimedOut };

/// Blocks until `inputFd` can be read (or has ended), `wakeFd` can be read, or
/// `deadline` has passed; without a deadline it waits as long as it takes.
/// Either descriptor may be -1 for none.
WaitOutcome waitForInput(int inputFd, int wakeFd, std::optional<std::chrono::steady_clock::time_point> deadline);

/// Whether a read of `fd` would return at once (with data, or because the input has ended).
bool inputWaiting(int fd);

/// Reads what `fd` has, up to `size` bytes: the count read, 0 when nothing
/// came (an interrupted read), or nullopt when the input has ended (end of file,
/// hang-up or a read error).
std::optional<std::size_t> readInput(int fd, char* buffer, std::size_t size);

/// Writes all of `bytes` to `fd`, going on after interruptions; false when the
/// descriptor refuses them (a closed pipe, a hung-up terminal).
bool writeAll(int fd, std::string_view bytes);

/// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
/// closed, so that no descriptor the program opens later (the terminal, a pipe)
/// takes a standard stream's number and gets its reads or writes by mistake.
void keepStandardStreamsOpen();

}  // namespace zelkamo
