#pragma once
// The conversion catalogue: fixed-width records loaded once from the
// built-in item list, and the numbering of the menu entries.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelkamo {

/// Field widths of a ConversionRecord, in characters.
inline constexpr std::size_t articleWidth = 3;
inline constexpr std::size_t quantityWidth = 14;
inline constexpr std::size_t unitWidth = 11;
inline constexpr std::size_t operationWidth = 3;

/// One conversion: its texts held blank-filled to exactly their widths.
struct ConversionRecord {
  std::string article;    ///< 3 characters: "die", "den", "das"
  std::string quantity;   ///< 14 characters
  std::string unitFrom;   ///< 11 characters: converted from in the odd menu entry
  std::string unitTo;     ///< 11 characters: converted to in the odd menu entry
  std::string operation;  ///< 3 characters: "FAR", "KEL", "DIV" or "MUL"
  double factor = 0.0;    ///< not used by "FAR" and "KEL" (their records hold 1)
};

/// The records, numbered from 1 to recordCount(); there is no record 0.
class ConversionCatalogue {
 public:
  ConversionCatalogue() = default;
  explicit ConversionCatalogue(std::vector<ConversionRecord> records);

  /// The count of records (48 with the built-in list).
  std::int16_t recordCount() const noexcept;
  /// Record `index`, 1 ≤ index ≤ recordCount() (std::out_of_range otherwise).
  const ConversionRecord& record(int index) const;

 private:
  std::vector<ConversionRecord> records_;
};

/// Builds the catalogue from catalogueText: the record count, then five texts
/// and one factor (read with parseNumber) per record.
ConversionCatalogue loadCatalogue();

/// The same from any item list of that form (std::out_of_range when it has
/// fewer items than the count asks for).
ConversionCatalogue loadCatalogue(std::span<const std::string_view> items);

/// The direction of a menu entry.
enum class Direction {
  Forward,   ///< a value in unitFrom becomes a value in unitTo
  Backward,  ///< a value in unitTo becomes a value in unitFrom
};

/// The record and direction of a menu number.
struct DecodedMenuNumber {
  int recordIndex;
  Direction direction;

  friend bool operator==(const DecodedMenuNumber&, const DecodedMenuNumber&) = default;
};

/// Odd n (remainder 1 on division by 2): record n ÷ 2 + 1, Forward; even n:
/// record n ÷ 2, Backward. Callers pass 1 ≤ n ≤ 2 × recordCount.
DecodedMenuNumber decodeMenuNumber(int menuNumber);

/// The menu number of a record's entry: 2i − 1 Forward, 2i Backward.
int menuNumberOfRecord(int recordIndex, Direction direction);

/// The count of menu entries, one in each direction of every record: menu
/// numbers run from 1 to it (96 with the built-in list).
std::int16_t menuEntryCount(const ConversionCatalogue& catalogue) noexcept;

}  // namespace zelkamo
