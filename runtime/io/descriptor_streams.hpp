#pragma once
// Stream buffers straight on file descriptors, for output that keeps a pipe
// moving: large blocks, no synchronisation with C stdio, no flush that the
// program did not ask for, and read and write errors raised with their errno.

#include <array>
#include <cstddef>
#include <streambuf>
#include <system_error>

namespace zelkamo {

/// Bytes of one read or write.
inline constexpr std::size_t descriptorBlockSize = 64 * 1024;

/// A read that the input's descriptor refused (not its end); code() holds errno.
class InputReadError : public std::system_error {
 public:
  explicit InputReadError(int errorNumber);
};

/// A write that the output's descriptor refused; code() holds errno.
class OutputWriteError : public std::system_error {
 public:
  explicit OutputWriteError(int errorNumber);
};

/// Reads a descriptor in blocks; reports nothing buffered as "nothing
/// available", so a reader can flush its output before it would block. A read
/// error throws InputReadError; a descriptor without data yet (non-blocking) is
/// waited for.
class DescriptorInputBuffer : public std::streambuf {
 public:
  explicit DescriptorInputBuffer(int fd);

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::array<char, descriptorBlockSize> block_;  // not zeroed: only the bytes read or written are ever looked at
};

/// Writes a descriptor in blocks; a refused write throws OutputWriteError, which
/// a stream passes on when badbit is among its exceptions() and otherwise turns
/// into badbit. What is buffered at destruction is written without a report.
class DescriptorOutputBuffer : public std::streambuf {
 public:
  explicit DescriptorOutputBuffer(int fd);
  ~DescriptorOutputBuffer() override;
  DescriptorOutputBuffer(const DescriptorOutputBuffer&) = delete;
  DescriptorOutputBuffer& operator=(const DescriptorOutputBuffer&) = delete;

 protected:
  int_type overflow(int_type byte) override;
  int sync() override;

 private:
  /// Writes what is buffered and empties the buffer; the errno of a refused
  /// write, or 0.
  int writeBuffered();

  int fd_;
  std::array<char, descriptorBlockSize> block_;  // not zeroed: only the bytes read or written are ever looked at
};

}  // namespace zelkamo
