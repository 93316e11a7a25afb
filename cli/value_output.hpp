#pragma once
// What the command line writes for each value of a conversion, in the form the
// call asked for: result lines (whole, or the number alone, with a point or a
// comma) or JSON objects.

#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/command_request.hpp"
#include "conversion/result_line.hpp"
#include "conversion/unit_conversion.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {

/// The output of one conversion's values.
class ValueOutput {
 public:
  /// `typed`: whether what it writes shows the typed value's number text.
  explicit ValueOutput(TypedValueText typed) noexcept : typedValueText_(typed) {}
  virtual ~ValueOutput() = default;

  /// Whether what it writes shows the typed value's number text, so that
  /// resultLine forms it only then.
  TypedValueText typedValueText() const noexcept { return typedValueText_; }

  /// Writes what a value text (UTF-8, as typed) gives: its result line.
  virtual void converted(std::ostream& out, std::string_view typed, ResultLine& line) = 0;

  /// Writes what a value text without a result gives, where the form shows
  /// one (a result line does not: the message on standard error stands for
  /// it). `read` is the number it was read as, where it was; `message` (UTF-8) says why.
  virtual void failed(std::ostream& out, std::string_view typed, std::optional<double> read,
                      std::string_view message) = 0;

 private:
  TypedValueText typedValueText_;
};

/// How a conversion's values are written.
struct ValueOutputForm {
  ResultForm form = ResultForm::WholeLine;
  bool decimalComma = false;  ///< result lines with the decimal comma; JSON keeps the point
};

/// The output of the conversion in `form`, result lines in the user's
/// character set; JSON names the conversion's menu number where it has one.
std::unique_ptr<ValueOutput> valueOutput(const UnitConversion& conversion, ValueOutputForm form,
                                         const UserCharset& charset);

}  // namespace zelkamo
