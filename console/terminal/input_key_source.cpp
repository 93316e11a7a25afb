#include "console/terminal/input_key_source.hpp"

#include <array>

#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {
namespace {

constexpr std::size_t readSize = 256;

}  // namespace

std::optional<Key> InputKeySource::takeKey(bool wait) {
  for (;;) {
    if (service_ != nullptr) service_->serviceConsole();
    // A sequence cut off at the end of a read goes on in the bytes already
    // waiting: they are read before the pause that ends a lone Esc can count,
    // however long the keys before them took to work off.
    if (deadline() && !ended_ && inputWaiting(inputFd_) && !readArrived()) ended_ = true;
    if (auto key = nextKey(Clock::now())) return key;
    if (ended_) throw EndOfInput();
    if (inputWaiting(inputFd_)) {
      if (!readArrived()) ended_ = true;
      continue;
    }
    if (!wait) return std::nullopt;
    waitForInput(inputFd_, service_ != nullptr ? service_->wakeDescriptor() : -1, deadline());
  }
}

bool InputKeySource::readArrived() {
  std::array<char, readSize> buffer{};
  const auto count = readInput(inputFd_, buffer.data(), buffer.size());
  if (!count) return false;
  accept(std::string_view(buffer.data(), *count), Clock::now());
  return true;
}

void InputKeySource::dropArrivedBytes() {
  std::array<char, readSize> buffer{};
  while (!ended_ && inputWaiting(inputFd_)) {
    if (!readInput(inputFd_, buffer.data(), buffer.size())) ended_ = true;
  }
}

}  // namespace zelkamo
