/*
 * Moves bytes between streams and raw descriptors, a block at a time. The input buffer reads a new
 * block only when the stream asks for one; the output buffer collects bytes until its block is
 * full, a flush is requested or it is destroyed. These three output paths share writeBuffered,
 * which returns an error number for its caller to throw or drop.
 */
#include "runtime/io/descriptor_streams.hpp"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "runtime/io/descriptor_io.hpp"

namespace zelkamo {

InputReadError::InputReadError(int errorNumber) : std::system_error(errorNumber, std::generic_category()) {}

OutputWriteError::OutputWriteError(int errorNumber) : std::system_error(errorNumber, std::generic_category()) {}

DescriptorInputBuffer::DescriptorInputBuffer(int fd) : fd_(fd) {}

DescriptorInputBuffer::int_type DescriptorInputBuffer::underflow() {
  for (;;) {
    const ssize_t count = ::read(fd_, block_.data(), block_.size());
    if (count == 0) return traits_type::eof();
    if (count > 0) {
      setg(block_.data(), block_.data(), block_.data() + count);
      // to_int_type keeps a byte of value 255 apart from the end-of-file value.
      return traits_type::to_int_type(block_[0]);
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      waitForInput(fd_, -1, std::nullopt);
    } else if (errno != EINTR) {
      throw InputReadError(errno);
    }
  }
}

DescriptorOutputBuffer::DescriptorOutputBuffer(int fd) : fd_(fd) { setp(block_.data(), block_.data() + block_.size()); }

DescriptorOutputBuffer::~DescriptorOutputBuffer() { writeBuffered(); }

int DescriptorOutputBuffer::writeBuffered() {
  const std::string_view buffered(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Emptied before writing: the view still covers the bytes in block_, and a refused block is not
  // sent again by a later flush or the destructor.
  setp(block_.data(), block_.data() + block_.size());
  // Cleared so that an old errno is not reported for this write.
  errno = 0;
  if (buffered.empty() || writeAll(fd_, buffered)) return 0;
  return errno != 0 ? errno : EIO;  // a write that took nothing and said nothing
}

DescriptorOutputBuffer::int_type DescriptorOutputBuffer::overflow(int_type byte) {
  if (const int error = writeBuffered(); error != 0) throw OutputWriteError(error);
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  // The block was just emptied, so sputc stores the byte without calling overflow again.
  return sputc(traits_type::to_char_type(byte));
}

int DescriptorOutputBuffer::sync() {
  if (const int error = writeBuffered(); error != 0) throw OutputWriteError(error);
  return 0;
}

}  // namespace zelkamo
