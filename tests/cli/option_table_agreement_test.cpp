// The table of options against the places that name the options for users:
// the man page describes exactly its rows, and the completion of every shell
// offers exactly them, the settings and "--" also behind a first operand.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/option_table.hpp"
#include "runtime/charset/cp850.hpp"
#include "tests/cli/completion_shells.hpp"

namespace zelkamo::testing {
namespace {

/// The names of the rows that `wanted` picks, long and short, sorted.
template <typename Wanted>
std::vector<std::string> tableNames(Wanted wanted) {
  std::vector<std::string> names;
  for (const OptionRow& row : optionTable()) {
    if (!wanted(row)) continue;
    names.emplace_back(row.name);
    if (!row.shortName.empty()) names.emplace_back(row.shortName);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> allOptions() {
  return tableNames([](const OptionRow&) { return true; });
}

/// The options that may still stand behind a first operand.
std::vector<std::string> optionsBehindAnOperand() {
  return tableNames([](const OptionRow& row) { return row.kind != OptionKind::Request; });
}

std::vector<std::string> sorted(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  return words;
}

/// The line with the troff escapes of a tag taken out: "\-" as "-", fonts dropped.
std::string plainTag(std::string line) {
  std::string plain;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line.compare(at, 2, "\\-") == 0) {
      plain += '-';
      ++at;
    } else if (line.compare(at, 2, "\\f") == 0) {
      at += 2;
    } else {
      plain += line[at];
    }
  }
  return plain;
}

/// The options that the man page's section OPTIONEN describes: the words
/// beginning with "-" on the tag line of each item (the line after ".TP").
std::vector<std::string> manPageOptions() {
  std::ifstream page(ZELKAMO_MAN_PAGE);
  std::vector<std::string> options;
  bool inSection = false;
  bool tagNext = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SH ", 0) == 0) inSection = line == ".SH OPTIONEN";
    if (!inSection) continue;
    if (tagNext) {
      std::istringstream words(plainTag(line));
      for (std::string word; words >> word;) {
        word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == '"' || c == ','; }), word.end());
        if (word.starts_with("-")) options.push_back(word);
      }
    }
    tagNext = line == ".TP";
  }
  return sorted(options);
}

TEST(OptionTableAgreement, TheManPageDescribesEveryOptionOnce) { EXPECT_EQ(manPageOptions(), allOptions()); }

/// The whole text of a file.
std::string fileText(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// zsh and fish show each option's description beside it: the table's, word for word.
TEST(OptionTableAgreement, TheZshAndFishCompletionsDescribeEveryOptionAsTheTableDoes) {
  const std::string zsh = fileText(ZELKAMO_ZSH_COMPLETION);
  const std::string fish = fileText(ZELKAMO_FISH_COMPLETION);
  for (const OptionRow& row : optionTable()) {
    const std::string description = utf8Of(row.description);
    EXPECT_NE(zsh.find(std::string(row.name) + ":" + description + "'"), std::string::npos) << row.name;
    EXPECT_NE(fish.find("'" + description + "'"), std::string::npos) << row.name;
  }
}

TEST(OptionTableAgreement, EveryOptionHasALongNameAndADescription) {
  for (const OptionRow& row : optionTable()) {
    EXPECT_TRUE(row.name.starts_with("--")) << row.name;
    EXPECT_FALSE(row.description.empty()) << row.name;
    EXPECT_EQ(findOption(row.name), &row) << row.name;
    if (!row.shortName.empty()) {
      EXPECT_EQ(findOption(row.shortName), &row) << row.shortName;
    }
  }
}

class CompletionOffersTheTable : public EachShell {
 protected:
  void SetUp() override {
    EachShell::SetUp();
    if (!IsSkipped()) shell_ = completingShell(GetParam());
  }

  std::unique_ptr<CompletingShell> shell_;
};

TEST_P(CompletionOffersTheTable, EveryOptionAtTheFirstWord) {
  EXPECT_EQ(sorted(shell_->candidates("zelkamo -")), allOptions());
}

TEST_P(CompletionOffersTheTable, TheSettingsAndTheOptionsEndBehindAnOperand) {
  EXPECT_EQ(sorted(shell_->candidates("zelkamo 2 -")), optionsBehindAnOperand());
  EXPECT_EQ(sorted(shell_->candidates("zelkamo --json km/h -")), optionsBehindAnOperand());
}

TEST_P(CompletionOffersTheTable, NoOptionBehindTheOptionsEndOrBehindAList) {
  EXPECT_EQ(shell_->candidates("zelkamo 2 -- -"), std::vector<std::string>{});
  EXPECT_EQ(shell_->candidates("zelkamo --list -"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shells, CompletionOffersTheTable, ::testing::ValuesIn(completionShells), shellOfCase);

}  // namespace
}  // namespace zelkamo::testing
