/*
 * Chooses how a conversion's values are written and passes each one to the matching writer. The
 * factory at the end picks one of two ValueOutput classes, and the caller then reports each value
 * through converted or failed. They differ most on failure: JSON writes an object for it, result
 * lines write nothing.
 */
#include "cli/value_output.hpp"

#include "cli/command_output.hpp"
#include "cli/json_lines.hpp"
#include "conversion/decimal_comma.hpp"

namespace zelkamo {
namespace {

/// Result lines, or their numbers alone; a value without a result writes nothing here.
class ResultLines final : public ValueOutput {
 public:
  // The base class is initialized before writer_ exists, so the need for the typed text is asked
  // of the writer's class, not of the member.
  ResultLines(const UnitConversion& conversion, ValueOutputForm form, const UserCharset& charset)
      : ValueOutput(ResultLineWriter::typedValueTextOf(form.form)),
        writer_(conversion, form.form, charset),
        decimalComma_(form.decimalComma) {}

  void converted(std::ostream& out, std::string_view, ResultLine& line) override {
    // This changes the caller's line in place and must precede the write, or the number would go
    // out with its point.
    if (decimalComma_) useDecimalComma(line);
    writer_.write(out, line);
  }

  void failed(std::ostream&, std::string_view, std::optional<double>, std::string_view) override {}

 private:
  ResultLineWriter writer_;
  bool decimalComma_;
};

/// One JSON object a value, a failing one included.
class JsonObjects final : public ValueOutput {
 public:
  explicit JsonObjects(const UnitConversion& conversion)
      : ValueOutput(TypedValueText::Formed),
        writer_(conversion.menuNumber, conversion.sourceUnit, conversion.targetUnit) {
  }  // "wert" needs the typed value's text

  void converted(std::ostream& out, std::string_view typed, ResultLine& line) override {
    writer_.write(out, typed, line);
  }

  void failed(std::ostream& out, std::string_view typed, std::optional<double> read,
              std::string_view message) override {
    writer_.writeFailure(out, typed, read, message);
  }

 private:
  JsonLineWriter writer_;
};

}  // namespace

std::unique_ptr<ValueOutput> valueOutput(const UnitConversion& conversion, ValueOutputForm form,
                                         const UserCharset& charset) {
  // JSON takes neither the character set nor the decimal comma setting; every other form goes to
  // ResultLines, including one added to ResultForm later.
  if (form.form == ResultForm::JsonObject) return std::make_unique<JsonObjects>(conversion);
  return std::make_unique<ResultLines>(conversion, form, charset);
}

}  // namespace zelkamo
