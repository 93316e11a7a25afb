// Every input of the fuzz corpora through its fuzz check: the seeds in
// fuzz/corpus/<target>/ and the inputs of past findings, kept in
// tests/regressions/<target>/, must all keep their invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "testkit/invariants/invariants.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::fuzzing {
namespace {

namespace fs = std::filesystem;

struct FuzzTarget {
  const char* name;
  void (*check)(FuzzBytes);

  friend void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }
};

std::vector<std::uint8_t> contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The files of a directory in name order; none when it does not exist.
std::vector<fs::path> filesIn(const fs::path& directory) {
  std::vector<fs::path> files;
  if (!fs::is_directory(directory)) return files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class CorpusReplay : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(CorpusReplay, EverySeedAndFindingKeepsTheInvariants) {
  const fs::path source(ZELKAMO_SOURCE_DIR);
  const FuzzTarget& target = GetParam();
  const std::vector<fs::path> seeds = filesIn(source / "fuzz" / "corpus" / target.name);
  ASSERT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
  std::vector<fs::path> inputs = seeds;
  const std::vector<fs::path> findings = filesIn(source / "tests" / "regressions" / target.name);
  inputs.insert(inputs.end(), findings.begin(), findings.end());
  for (const fs::path& path : inputs) {
    const std::vector<std::uint8_t> bytes = contentsOf(path);
    EXPECT_NO_THROW(target.check(FuzzBytes(bytes.data(), bytes.size()))) << path.string();
  }
}

// The number-text and formatter checks expect the exact results of the 80-bit extended format.
INSTANTIATE_TEST_SUITE_P(X87Targets, CorpusReplay,
                         ::testing::Values(FuzzTarget{"fuzz_number_text", checkNumberText},
                                           FuzzTarget{"fuzz_format_significant", checkFormatSignificant}),
                         testing::caseName);
INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay,
                         ::testing::Values(FuzzTarget{"fuzz_key_decoder", checkKeyDecoder},
                                           FuzzTarget{"fuzz_text_screen", checkTextScreen},
                                           FuzzTarget{"fuzz_edit_field", checkEditField}),
                         testing::caseName);

}  // namespace
}  // namespace zelkamo::fuzzing
