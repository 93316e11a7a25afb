/*
 * Connects streams to file descriptors through one block per buffer. Input is refilled when its
 * block is used up; output leaves when its block is full, on a flush and on destruction, through
 * the same write step.
 */
#include "cli/descriptor_buffers.hpp"

#include <optional>
#include <string_view>

#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {

DescriptorInputBuffer::DescriptorInputBuffer(int fd) : fd_(fd) {}

DescriptorInputBuffer::int_type DescriptorInputBuffer::underflow() {
  std::optional<std::size_t> count;
  do {
    count = readInput(fd_, block_.data(), block_.size());
  } while (count && *count == 0);  // an interrupted read: try again
  if (!count) return traits_type::eof();
  setg(block_.data(), block_.data(), block_.data() + *count);
  return traits_type::to_int_type(block_[0]);
}

DescriptorOutputBuffer::DescriptorOutputBuffer(int fd) : fd_(fd) {
  setp(block_.data(), block_.data() + block_.size());
}

DescriptorOutputBuffer::~DescriptorOutputBuffer() { writeBuffered(); }

bool DescriptorOutputBuffer::writeBuffered() {
  const std::string_view buffered(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Emptied before the write, so refused bytes are not sent again; the view stays valid because
  // only the pointers move.
  setp(block_.data(), block_.data() + block_.size());
  return buffered.empty() || writeAll(fd_, buffered);
}

DescriptorOutputBuffer::int_type DescriptorOutputBuffer::overflow(int_type byte) {
  if (!writeBuffered()) return traits_type::eof();
  // With EOF there is no byte to store, and a value other than EOF reports success.
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  return sputc(traits_type::to_char_type(byte));
}

int DescriptorOutputBuffer::sync() { return writeBuffered() ? 0 : -1; }

}  // namespace zelkamo
