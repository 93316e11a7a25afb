/*
 * Builds each output object in one reused string and hands it to the stream with a single write.
 * The constructor prepares the fields shared by all values; write and writeFailure both start from
 * them through begin, add their own fields and close through end. Because line_ is shared, one
 * object must be ended before the next begins.
 */
#include "cli/json_lines.hpp"

#include "catalogue/fixed_width_text.hpp"
#include "cli/json_text.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/number_texts/number_text.hpp"

namespace zelkamo {
JsonLineWriter::JsonLineWriter(std::optional<int> menuNumber, std::string_view sourceUnit,
                               std::string_view targetUnit) {
  // The prefix stays an open object with a trailing comma, so begin can put "eingabe" straight
  // behind it.
  conversionFields_ = "{\"nummer\":";
  conversionFields_ += menuNumber ? std::to_string(*menuNumber) : "null";
  conversionFields_ += ",\"von\":";
  appendJsonString(conversionFields_, utf8Of(sourceUnit));
  conversionFields_ += ",\"nach\":";
  appendJsonString(conversionFields_, utf8Of(targetUnit));
  conversionFields_ += ',';
}

void JsonLineWriter::begin(std::string_view typed) {
  line_ = conversionFields_;
  line_ += "\"eingabe\":";
  appendJsonString(line_, typed);
}

void JsonLineWriter::appendRead(std::string_view numberText) {
  line_ += ",\"wert\":";
  appendJsonString(line_, withoutSurroundingBlanks(numberText));
}

void JsonLineWriter::end(std::ostream& out) {
  line_ += "}\n";
  out.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void JsonLineWriter::write(std::ostream& out, std::string_view typed, const ResultLine& line) {
  begin(typed);
  appendRead(line.valueText);
  line_ += ",\"ergebnistext\":";
  appendJsonString(line_, line.resultText);
  // The formatter's text is a JSON number as it stands: an optional "-", no
  // leading zero but the one before a point, a point only before digits, no exponent.
  line_ += ",\"ergebnis\":";
  line_ += line.resultText;
  end(out);
}

void JsonLineWriter::writeFailure(std::ostream& out, std::string_view typed, std::optional<double> read,
                                  std::string_view message) {
  begin(typed);
  // Without a read number the object goes from "eingabe" directly to "fehler"; a zero that was
  // read still gets its "wert", since the test is on the optional, not the number.
  if (read) appendRead(numberText(*read));
  line_ += ",\"fehler\":";
  appendJsonString(line_, message);
  end(out);
}

}  // namespace zelkamo
