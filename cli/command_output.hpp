#pragma once
// The lines the command line writes for a conversion and for `zelkamo --list`,
// and code page 850 text written to a stream as UTF-8.

#include <ostream>
#include <string>
#include <string_view>

#include "catalogue/conversion_catalogue.hpp"
#include "cli/command_request.hpp"
#include "conversion/result_line.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {

/// Writes the result lines of one conversion in the user's character set. The
/// units are converted once, when it is made; each line goes out in one write.
class ResultLineWriter {
 public:
  explicit ResultLineWriter(const UnitConversion& conversion, ResultForm form = ResultForm::WholeLine,
                            const UserCharset& charset = UserCharset());

  /// The line's texts (ResultLine::textsWithUnits) joined, without the blank
  /// that the screen writes behind them; with ResultForm::NumberOnly the result
  /// alone. Then a line end.
  void write(std::ostream& out, const ResultLine& line);

  /// Whether the lines of `form` show the typed value's number text.
  static TypedValueText typedValueTextOf(ResultForm form) noexcept {
    return form == ResultForm::WholeLine ? TypedValueText::Formed : TypedValueText::LeftEmpty;
  }
  /// Whether the lines it writes show the typed value's number text.
  TypedValueText typedValueText() const noexcept { return typedValueTextOf(form_); }

 private:
  ResultForm form_;
  std::string sourceUnit_;  ///< in the user's character set
  std::string targetUnit_;
  std::string line_;  ///< the line being written, its room kept from line to line
};

/// The line of one menu number: the number right-aligned in two places, two
/// blanks, the quantity padded to 14, two blanks, the source unit padded to 11,
/// the menu's arrow "─► " and the target unit without trailing blanks
/// (code page 850 bytes, no line end). Where either unit has other names, the
/// target unit is padded to 11 and "  auch: " follows, then the source unit's
/// other names joined by ", ", the arrow, and the target unit's; a unit without
/// other names stands there by its own text.
std::string conversionListLine(const ConversionCatalogue& catalogue, int menuNumber);

/// Writes the text as utf8Of shows it. Printable ASCII (blank to "~") is the
/// same in both and goes out in runs as it stands; only the other bytes are
/// converted, so that a line of digits costs no conversion.
void writeUtf8(std::ostream& out, std::string_view cp850Text);

}  // namespace zelkamo
