/*
 * Turns a flat list of texts into records and gives each record two menu numbers. loadCatalogue
 * reads the count, then takes six items per record through one ItemReader, so the order of its
 * calls must match the field order of the list. Records count from 1 for callers and from 0 in the
 * vector.
 */
#include "catalogue/conversion_catalogue.hpp"

#include <stdexcept>
#include <utility>

#include "catalogue/catalogue_text.hpp"
#include "catalogue/fixed_width_text.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {

namespace {

/// Reads the items in order from the first.
class ItemReader {
 public:
  explicit ItemReader(std::span<const std::string_view> items) : items_(items) {}

  std::string_view next() {
    // Checked before the read, so a list that is too short throws instead of reading past the
    // span.
    if (position_ == items_.size()) {
      throw std::out_of_range("loadCatalogue: the item list ends before the last record");
    }
    return items_[position_++];
  }

  std::string nextField(std::size_t width) { return fixedWidthText(next(), width); }

 private:
  std::span<const std::string_view> items_;
  std::size_t position_ = 0;
};

}  // namespace

ConversionCatalogue::ConversionCatalogue(std::vector<ConversionRecord> records) : records_(std::move(records)) {}

std::int16_t ConversionCatalogue::recordCount() const noexcept { return static_cast<std::int16_t>(records_.size()); }

const ConversionRecord& ConversionCatalogue::record(int index) const {
  if (index < 1 || index > recordCount()) {
    throw std::out_of_range("ConversionCatalogue::record: no such record");
  }
  return records_[static_cast<std::size_t>(index - 1)];
}

ConversionCatalogue loadCatalogue() { return loadCatalogue(catalogueText); }

ConversionCatalogue loadCatalogue(std::span<const std::string_view> items) {
  ItemReader reader(items);
  const std::int16_t count = parseRoundedInteger16(reader.next());
  std::vector<ConversionRecord> records;
  // A count of 0 or less gives an empty catalogue.
  for (int i = 1; i <= count; ++i) {
    ConversionRecord record;
    record.article = reader.nextField(articleWidth);
    record.quantity = reader.nextField(quantityWidth);
    record.unitFrom = reader.nextField(unitWidth);
    record.unitTo = reader.nextField(unitWidth);
    record.operation = reader.nextField(operationWidth);
    record.factor = parseNumber(reader.next());
    records.push_back(std::move(record));
  }
  return ConversionCatalogue(std::move(records));
}

DecodedMenuNumber decodeMenuNumber(int menuNumber) {
  // 29 gives 29 / 2 + 1 = 15, Forward; 30 gives 15, Backward. menuNumberOfRecord reverses this.
  if (menuNumber % 2 == 1) {
    return DecodedMenuNumber{menuNumber / 2 + 1, Direction::Forward};
  }
  return DecodedMenuNumber{menuNumber / 2, Direction::Backward};
}

int menuNumberOfRecord(int recordIndex, Direction direction) {
  return direction == Direction::Forward ? 2 * recordIndex - 1 : 2 * recordIndex;
}

std::int16_t menuEntryCount(const ConversionCatalogue& catalogue) noexcept {
  // The last record's Backward entry has the highest number: 2 × 48 = 96. An empty catalogue gives
  // 0.
  return static_cast<std::int16_t>(menuNumberOfRecord(catalogue.recordCount(), Direction::Backward));
}

}  // namespace zelkamo
