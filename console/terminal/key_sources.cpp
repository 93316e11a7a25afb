#include "console/terminal/key_sources.hpp"

#include <termios.h>

#include <array>

#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {
namespace {

constexpr std::size_t readSize = 256;

}  // namespace

std::optional<Key> InputKeySource::takeKey(bool wait) {
  for (;;) {
    if (service_ != nullptr) service_->actOnSignals();
    if (nextTyped_ < typed_.size()) {
      // Each shown before it is taken: the field shows a clicked choice before its Enter.
      service_->showScreen(false);
      return typed_[nextTyped_++];
    }
    // A sequence cut off at the end of a read goes on in the bytes already
    // waiting: they are read before the pause that ends a lone Esc can count,
    // however long the keys before them took to work off.
    if (deadline() && !readingPaused() && !ended_ && inputWaiting(inputFd_) && !readArrived()) ended_ = true;
    if (auto key = nextKey(Clock::now())) {
      if (consoleTakes(*key)) continue;
      if (service_ != nullptr) service_->showScreen(true);
      return key;
    }
    const bool paused = readingPaused();
    if (!ended_ && !paused && inputWaiting(inputFd_)) {
      if (!readArrived()) ended_ = true;
      continue;
    }
    // No key is waiting: now the screen is worth showing, the last one before the end too.
    if (service_ != nullptr) service_->showScreen(false);
    if (ended_) throw EndOfInput();
    if (!wait) return std::nullopt;
    waitForInput(paused ? -1 : inputFd_, service_ != nullptr ? service_->wakeDescriptor() : -1, deadline());
  }
}

bool InputKeySource::consoleTakes(const Key& key) {
  if (service_ == nullptr) return false;
  dropTypedKeys();
  return service_->takeKey(key, typed_);
}

void InputKeySource::dropTypedKeys() {
  typed_.clear();
  nextTyped_ = 0;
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

void ByteKeySource::accept(std::string_view bytes, Clock::time_point now) {
  bytes_.erase(0, next_);
  next_ = 0;
  bytes_ += bytes;
  if (bytes.find_first_not_of('\0') == std::string_view::npos) pausedUntil_ = now + nulPause;
}

std::optional<Key> ByteKeySource::nextKey(Clock::time_point now) {
  if (pausedUntil_ && now >= *pausedUntil_) pausedUntil_.reset();
  if (next_ == bytes_.size()) return std::nullopt;
  return Key::ordinary(static_cast<std::uint8_t>(bytes_[next_++]));
}

void ByteKeySource::discardWaitingKeys() {
  // Only what has been read counts as waiting: the rest of a file is input still to come.
  bytes_.clear();
  next_ = 0;
  dropTypedKeys();
}

void TerminalKeySource::accept(std::string_view bytes, Clock::time_point now) { decoder_.feed(bytes, now, decoded_); }

std::optional<Key> TerminalKeySource::nextKey(Clock::time_point now) {
  if (nextDecoded_ == decoded_.size()) {
    decoded_.clear();
    nextDecoded_ = 0;
    decoder_.advance(now, decoded_);
    if (decoded_.empty()) return std::nullopt;
  }
  return decoded_[nextDecoded_++];
}

void TerminalKeySource::discardWaitingKeys() {
  ::tcflush(inputFd(), TCIFLUSH);
  dropArrivedBytes();
  decoded_.clear();
  nextDecoded_ = 0;
  decoder_ = KeyDecoder{};
  dropTypedKeys();
}

}  // namespace zelkamo
