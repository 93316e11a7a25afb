#pragma once
// What a command line asks for, read from its arguments.

#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace zelkamo {

/// "--help" or "-h": the usage text.
struct ShowHelp {};
/// "--version": the program's name and version.
struct ShowVersion {};
/// "--list": every menu conversion, one a line.
struct ListConversions {};
/// "N WERT...": each value converted by menu number N.
struct ConvertValues {
  int menuNumber;
  std::vector<std::string_view> values;  ///< every one a value text
};
/// "N -": each line of standard input converted by menu number N.
struct ConvertInputLines {
  int menuNumber;
};

/// One request of the command line.
using CommandRequest = std::variant<ShowHelp, ShowVersion, ListConversions, ConvertValues, ConvertInputLines>;

/// The request of the arguments after the program's name, all of them checked:
/// a UsageError for an unknown option, an option with more arguments, a menu
/// number that is no whole number from 1 to `menuEntryCount`, a menu number
/// without values, "-" among other values, or a value argument that is no value.
/// `arguments` is not empty; the values refer into it.
CommandRequest readCommandRequest(std::span<const std::string_view> arguments, int menuEntryCount);

}  // namespace zelkamo
