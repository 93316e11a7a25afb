/*
 * Lays out the conversions as numbered menu lines and turns an answer back into a menu number. The
 * constructor measures the texts of every record first, since the widest name and unit fix the
 * columns and the number of entries per line; lines() then walks the catalogue and writes one
 * group of neighbouring records after another. Widths count characters as shown, not bytes.
 * menuChoiceOf needs no layout: it checks an answer only against the count it is given.
 */
#include "line_dialogue/line_menu.hpp"

#include <algorithm>
#include <cstddef>

#include "catalogue/fixed_width_text.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/number_texts/number_scan.hpp"
#include "runtime/number_texts/number_text.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

/// The choice field's width on the screen.
constexpr std::size_t choiceWidth = 2;
constexpr std::size_t entryGap = 1;
/// "( 1)" and the blank behind it.
constexpr std::size_t numberWidth = 5;

/// A text as the user's character set writes it, and the columns it takes there.
struct ShownText {
  std::string text;
  std::size_t width = 0;
};

/// A record's texts shown, each without its trailing blanks.
struct ShownRecord {
  ShownText quantity;
  ShownText from;
  ShownText to;
};

class MenuLayout {
 public:
  MenuLayout(const ConversionCatalogue& catalogue, int columns, const UserCharset& charset)
      : catalogue_(catalogue), charset_(charset), arrow_(shown(cp850::arrow)) {
    for (int index = 1; index <= catalogue.recordCount(); ++index) {
      const ConversionRecord& record = catalogue.record(index);
      records_.push_back({shown(withoutTrailingBlanks(record.quantity)), shown(withoutTrailingBlanks(record.unitFrom)),
                          shown(withoutTrailingBlanks(record.unitTo))});
      const ShownRecord& added = records_.back();
      nameWidth_ = std::max(nameWidth_, added.quantity.width);
      unitWidth_ = std::max({unitWidth_, added.from.width, added.to.width});
    }
    // A negative width is made 0 before the cast, which would otherwise turn it into a huge one.
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 0));
    const std::size_t entryWidth = numberWidth + unitWidth_ + arrow_.width + unitWidth_;
    nameBeside_ = width >= nameWidth_ + entryGap + entryWidth;
    const std::size_t room = nameBeside_ ? width - nameWidth_ - entryGap : width;
    // n entries need n widths and n - 1 gaps, so one gap is added to the room before dividing.
    // With 80 columns, names 20 wide, units 5 and an arrow of 3, an entry takes 18, the room is 59
    // and 60 / 19 gives 3. At least 1 is kept, as appendGroup steps by this number and would not
    // end with 0.
    entriesPerLine_ = std::max<std::size_t>(1, (room + entryGap) / (entryWidth + entryGap));
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> lines;
    for (int first = 1; first <= catalogue_.recordCount();) {
      int last = first;
      // Only neighbouring records make a group: a quantity that comes again after a different one
      // starts a second group.
      while (last < catalogue_.recordCount() &&
             catalogue_.record(last + 1).quantity == catalogue_.record(first).quantity) {
        ++last;
      }
      appendGroup(lines, first, last);
      first = last + 1;
    }
    return lines;
  }

 private:
  ShownText shown(std::string_view cp850Text) const {
    ShownText text{charset_.fromUtf8(utf8Of(cp850Text))};
    // Its characters counted in UTF-8, each a lead byte and the continuation
    // bytes behind it, whatever bytes the user's set takes for them.
    const std::string utf8 = charset_.isUtf8() ? text.text : charset_.toUtf8(text.text);
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; };
    // "°C" is three bytes in UTF-8, one of them a continuation byte, so it is 2 wide; shown as
    // "GradC" it is 5.
    text.width = utf8.size() - static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), isContinuation));
    return text;
  }

  static std::string padded(const ShownText& text, std::size_t width, char fill = ' ') {
    // The min keeps the unsigned subtraction from wrapping where the text is wider than the
    // column.
    return text.text + std::string(width - std::min(width, text.width), fill);
  }

  std::string entry(int menuNumber, const ShownText& from, const ShownText& to) const {
    return formattedIntegerText("(##)", static_cast<std::int16_t>(menuNumber)) + " " + padded(from, unitWidth_) +
           arrow_.text + padded(to, unitWidth_);
  }

  /// The lines of the group of records `first` to `last`.
  void appendGroup(std::vector<std::string>& lines, int first, int last) const {
    std::vector<std::string> entries;
    for (int index = first; index <= last; ++index) {
      const ShownRecord& record = records_[static_cast<std::size_t>(index - 1)];
      entries.push_back(entry(menuNumberOfRecord(index, Direction::Forward), record.from, record.to));
      entries.push_back(entry(menuNumberOfRecord(index, Direction::Backward), record.to, record.from));
    }
    const ShownText& name = records_[static_cast<std::size_t>(first - 1)].quantity;
    std::string lead;
    if (nameBeside_) {
      lead = padded(name, nameWidth_, '.');
    } else {
      lines.push_back(name.text);
    }
    for (std::size_t start = 0; start < entries.size(); start += entriesPerLine_) {
      std::string line = start == 0 ? lead : std::string(nameBeside_ ? nameWidth_ : 0, ' ');
      for (std::size_t index = start; index < std::min(entries.size(), start + entriesPerLine_); ++index) {
        // Behind a name or its blanks the line is not empty, so the gap comes first; under a name
        // on its own line the first entry starts at the left edge.
        if (!line.empty()) line.append(entryGap, ' ');
        line += entries[index];
      }
      lines.emplace_back(withoutTrailingBlanks(line));
    }
  }

  const ConversionCatalogue& catalogue_;
  const UserCharset& charset_;
  // Declared after charset_, which shown() reads while this member is initialised.
  ShownText arrow_;
  std::vector<ShownRecord> records_;
  std::size_t nameWidth_ = 0;
  std::size_t unitWidth_ = 0;
  bool nameBeside_ = false;
  std::size_t entriesPerLine_ = 1;
};

}  // namespace

std::vector<std::string> menuLines(const ConversionCatalogue& catalogue, int columns, const UserCharset& charset) {
  return MenuLayout(catalogue, columns, charset).lines();
}

std::optional<std::int16_t> menuChoiceOf(std::string_view answer, std::int16_t entryCount) {
  std::string field(withoutSurroundingBlanks(answer));
  if (field.empty()) return std::nullopt;
  const auto isFieldCharacter = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
  // Signs, exponents and inner blanks are refused before parsing, and two characters keep the
  // value at 99 or below. "1,5" is too long, while ",7" becomes ".7" and rounds to 1.
  if (field.size() > choiceWidth || !std::all_of(field.begin(), field.end(), isFieldCharacter)) return std::nullopt;
  std::transform(field.begin(), field.end(), field.begin(), commaAsPoint);
  const std::int16_t choice = parseRoundedInteger16(field);
  if (choice < 1 || choice > entryCount) return std::nullopt;
  return choice;
}

}  // namespace zelkamo
