#pragma once
// The command line's "--json": one JSON object a value, a line each (JSON
// Lines), UTF-8 whatever the user's character set.
//
//   {"nummer":2,"von":"°C","nach":"°F(Fahrenh)","eingabe":"37","wert":"37",
//    "ergebnistext":"98.6","ergebnis":98.6}
//
// (one line): the result to eight significant digits as text and as a JSON
// number. A value without a result has "fehler" and its message in place of
// "ergebnistext" and "ergebnis", and "wert" only where it was read.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "conversion/result_line.hpp"

namespace zelkamo {

/// Writes the JSON objects of one conversion's values.
class JsonLineWriter {
 public:
  /// For the conversion from `sourceUnit` to `targetUnit` (code page 850, as
  /// the menu shows them); `menuNumber` where the menu has it, else "nummer" is null.
  JsonLineWriter(std::optional<int> menuNumber, std::string_view sourceUnit, std::string_view targetUnit);

  /// The object of a value text as typed (UTF-8) and its result line.
  void write(std::ostream& out, std::string_view typed, const ResultLine& line);

  /// The object of a value text without a result: `read` is the number it was
  /// read as, where it was; `message` (UTF-8) says why.
  void writeFailure(std::ostream& out, std::string_view typed, std::optional<double> read, std::string_view message);

 private:
  /// Starts the object: the conversion's fields and "eingabe".
  void begin(std::string_view typed);
  /// Appends "wert", the number text of the value read, without the blanks around it.
  void appendRead(std::string_view numberText);
  /// Ends the object and its line and writes it.
  void end(std::ostream& out);

  std::string conversionFields_;  ///< "{"nummer":…,"von":…,"nach":…," made once
  std::string line_;              ///< the object being written, its room kept from value to value
};

}  // namespace zelkamo
