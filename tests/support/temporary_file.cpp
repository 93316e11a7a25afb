/*
 * Gives each object a scratch file of its own, named by process id and a counter, and reads it
 * back on request.
 */
#include "tests/support/temporary_file.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace zelkamo::testing {
namespace {

std::atomic<int> filesMade{0};

}  // namespace

TemporaryFile::TemporaryFile(const std::string& content)
    : path_(std::filesystem::temp_directory_path() /
            ("zelkamo-test-" + std::to_string(::getpid()) + "-" + std::to_string(filesMade++))) {
  // The unnamed stream closes at the end of the statement, so the content is in the file before
  // the constructor returns.
  std::ofstream(path_, std::ios::binary) << content;
}

TemporaryFile::~TemporaryFile() {
  std::error_code ignored;
  // The error_code form does not throw when removal fails.
  std::filesystem::remove(path_, ignored);
}

std::string TemporaryFile::content() const {
  std::string text(std::filesystem::file_size(path_), '\0');
  std::ifstream(path_, std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

}  // namespace zelkamo::testing
