#pragma once
// Stream buffers straight on the process's file descriptors: large blocks,
// no synchronisation with C stdio, and no flush that the program did not ask for.

#include <array>
#include <cstddef>
#include <streambuf>

namespace zelkamo {

/// Bytes of one read or write.
inline constexpr std::size_t descriptorBlockSize = 64 * 1024;

/// Reads a descriptor in blocks; reports nothing buffered as "nothing
/// available", so a reader can flush its output before it would block.
class DescriptorInputBuffer : public std::streambuf {
 public:
  explicit DescriptorInputBuffer(int fd);

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::array<char, descriptorBlockSize> block_{};
};

/// Writes a descriptor in blocks; a refused write makes the stream fail.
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
  /// Writes what is buffered; false when the descriptor refuses it.
  bool writeBuffered();

  int fd_;
  std::array<char, descriptorBlockSize> block_{};
};

}  // namespace zelkamo
