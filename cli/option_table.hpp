#pragma once
// The command line's options, each written once: the parser finds them here,
// the help lists them from here, and a test holds the man page and the shell
// completions to the same rows.

#include <span>
#include <string_view>

namespace zelkamo {

/// What an option stands for.
enum class Option { Terse, Json, Comma, NoMouse, Lines, List, Units, Help, Version, OptionsEnd };

/// Where an option may stand and what it does.
enum class OptionKind {
  Setting,  ///< anywhere before "--": how results are written, or how the screen runs
  Request,  ///< in the first place, with its own arguments behind it: a list, a text or the line dialogue
  End,      ///< "--": nothing behind it is an option
};

/// One row of the table of options.
struct OptionRow {
  Option option;
  OptionKind kind;
  std::string_view name;         ///< the long name, "--terse"
  std::string_view shortName;    ///< "-t", or empty
  std::string_view argument;     ///< what may follow it, "[VON]", or empty
  std::string_view description;  ///< its line in the help, German, code page 850
};

/// Every option, in the order the help lists them.
std::span<const OptionRow> optionTable() noexcept;

/// The row whose long or short name the argument is, or nullptr.
const OptionRow* findOption(std::string_view argument) noexcept;

}  // namespace zelkamo
