#pragma once
// A scratch file for a redirected standard stream, removed afterwards.

#include <filesystem>
#include <string>

namespace zelkamo::testing {

/// A file in the temporary directory with a name of its own; removed on destruction.
class TemporaryFile {
 public:
  /// Creates the file holding `content`.
  explicit TemporaryFile(const std::string& content = "");
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  /// The file's path.
  std::string path() const { return path_.string(); }
  /// What the file holds now.
  std::string content() const;

 private:
  std::filesystem::path path_;
};

}  // namespace zelkamo::testing
