// The conversion rules: known values, the order of the operations in
// extended precision with one rounding at the end, and the one fault.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue/conversion_catalogue.hpp"
#include "conversion/convert_value.hpp"
#include "conversion/format_significant.hpp"
#include "runtime/number_texts/parse_number.hpp"
#include "tests/support/fault_expectation.hpp"

namespace zelkamo {
namespace {

using testing::expectFault;

const ConversionCatalogue& catalogue() {
  static const ConversionCatalogue loaded = loadCatalogue();
  return loaded;
}

/// y from x by the record's rule in the direction, as a menu entry computes it.
double convert(const ConversionRecord& record, Direction direction, double x) {
  return convertValue(conversionRule(record, direction), x);
}

TEST(ConvertValueTest, X87KnownValuesShownWithEightDigits) {
  struct Row {
    int record;
    Direction direction;
    const char* typed;
    const char* shown;
  };
  const Row rows[] = {
      {1, Direction::Backward, "37", "98.6"},    {1, Direction::Backward, "100", "212"},
      {1, Direction::Backward, "0", "32"},       {1, Direction::Forward, "212", "100"},
      {1, Direction::Forward, "32", "0"},        {1, Direction::Forward, "0", "-17.777778"},
      {2, Direction::Forward, "300", "26.85"},   {2, Direction::Forward, "273.15", "0"},
      {2, Direction::Forward, "0", "-273.15"},   {2, Direction::Backward, "0", "273.15"},
      {2, Direction::Backward, "300", "573.15"}, {3, Direction::Forward, "23.521", "10"},
      {3, Direction::Backward, "10", "23.521"},  {15, Direction::Forward, "1", "10000"},
      {15, Direction::Backward, "10000", "1"},   {48, Direction::Forward, "1", "57.2958"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.record) + " " + row.typed);
    const double y = convert(catalogue().record(row.record), row.direction, parseNumber(row.typed));
    EXPECT_EQ(formatSignificant(y, 8), row.shown);
  }
}

TEST(ConvertValueTest, X87ExactResults) {
  struct Row {
    int record;
    Direction direction;
    double x;
    double y;
  };
  const Row rows[] = {
      {1, Direction::Forward, 212.0, 100.0},   {1, Direction::Forward, 32.0, 0.0},
      {1, Direction::Backward, 100.0, 212.0},  {1, Direction::Backward, 0.0, 32.0},
      {2, Direction::Forward, 273.15, 0.0},    {2, Direction::Backward, 0.0, 273.15},
      {3, Direction::Forward, 23.521, 10.0},   {15, Direction::Forward, 1.0, 10000.0},
      {15, Direction::Backward, 10000.0, 1.0}, {48, Direction::Forward, 1.0, 57.2958},
      {41, Direction::Forward, 2.0, 7200.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.record) + " " + std::to_string(row.x));
    EXPECT_EQ(convert(catalogue().record(row.record), row.direction, row.x), row.y);
  }
}

TEST(ConvertValueTest, X87FormulasRunInExtendedPrecisionAndRoundOnce) {
  // °C to °F of 13: 13 × 1.8 + 32 in extended is 55.4; in double arithmetic
  // the product would be rounded first and give 55.400000000000006.
  EXPECT_EQ(convert(catalogue().record(1), Direction::Backward, 13.0), 55.4);
  EXPECT_EQ(convert(catalogue().record(1), Direction::Backward, 21.0), 69.8);
  EXPECT_NE(13.0 * 1.8 + 32.0, 55.4);  // what double arithmetic gives
}

TEST(ConvertValueTest, X87BackwardFactorRuleMultipliesByTheReciprocal) {
  // (1 ÷ factor) × x is not x ÷ factor: US gallons, litres 471.
  const ConversionRecord& gallons = catalogue().record(18);
  EXPECT_EQ(convert(gallons, Direction::Backward, 471.0), 124.42777423412525);
  EXPECT_NE(convert(gallons, Direction::Backward, 471.0), 471.0 / gallons.factor);
  const ConversionRecord& squareInches = catalogue().record(12);
  EXPECT_EQ(convert(squareInches, Direction::Backward, 4463.0), 691.7663835327671);
  EXPECT_NE(convert(squareInches, Direction::Backward, 4463.0), 4463.0 / squareInches.factor);
  // Forward is factor × x.
  EXPECT_EQ(convert(catalogue().record(7), Direction::Forward, 2.0), 50.8);
}

TEST(ConvertValueTest, OperationCodesAreComparedAsWholeTexts) {
  ConversionRecord record{"die", "Test          ", "a          ", "b          ", "MUL", 2.0};
  EXPECT_EQ(convert(record, Direction::Forward, 3.0), 6.0);
  EXPECT_EQ(convert(record, Direction::Backward, 3.0), 1.5);
  record.operation = "XYZ";  // any other code takes the factor rule
  EXPECT_EQ(convert(record, Direction::Forward, 3.0), 6.0);
  record.operation = "far";  // compared byte by byte: not "FAR"
  EXPECT_EQ(convert(record, Direction::Forward, 3.0), 6.0);
  record.operation = "DIV";
  EXPECT_EQ(convert(record, Direction::Forward, 4.0), 0.5);
  EXPECT_EQ(convert(record, Direction::Backward, 4.0), 0.5);  // its own inverse
  record.operation = "KEL";                                   // the factor is not read
  EXPECT_EQ(convert(record, Direction::Backward, 0.0), 273.15);
  record.operation = "FAR";
  EXPECT_EQ(convert(record, Direction::Forward, 32.0), 0.0);
}

TEST(ConvertValueTest, TheRuleIsChosenByCodeAndDirection) {
  struct Row {
    const char* operation;
    Direction direction;
    Formula formula;
  };
  const Row rows[] = {
      {"FAR", Direction::Forward, Formula::fahrenheitToCelsius},
      {"FAR", Direction::Backward, Formula::celsiusToFahrenheit},
      {"KEL", Direction::Forward, Formula::kelvinToCelsius},
      {"KEL", Direction::Backward, Formula::celsiusToKelvin},
      {"DIV", Direction::Forward, Formula::factorDividedByValue},
      {"DIV", Direction::Backward, Formula::factorDividedByValue},
      {"MUL", Direction::Forward, Formula::factorTimesValue},
      {"MUL", Direction::Backward, Formula::reciprocalTimesValue},
      {"far", Direction::Forward, Formula::factorTimesValue},
      {"KE", Direction::Backward, Formula::reciprocalTimesValue},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.operation);
    const ConversionRecord record{"die", "Test          ", "a          ", "b          ", row.operation, 2.5};
    const ConversionRule rule = conversionRule(record, row.direction);
    EXPECT_EQ(rule.formula, row.formula);
    EXPECT_EQ(rule.factor, 2.5);
  }
}

TEST(ConvertValueTest, X87DivOfZeroIsTheDivisionByZeroFault) {
  const ConversionRecord& fuel = catalogue().record(3);
  for (const Direction direction : {Direction::Forward, Direction::Backward}) {
    expectFault([&] { (void)convert(fuel, direction, 0.0); }, ArithmeticFaultKind::divisionByZero, 11,
                FailingOperation::quotient);
    // An empty value field gives 0 too.
    expectFault([&] { (void)convert(fuel, direction, parseNumber("")); }, ArithmeticFaultKind::divisionByZero, 11);
  }
}

TEST(ConvertValueTest, EveryConversionOfTheLargestTypedValueStaysFinite) {
  for (int i = 1; i <= catalogue().recordCount(); ++i) {
    for (const Direction direction : {Direction::Forward, Direction::Backward}) {
      for (const char* typed : {"9999999999999999", "1", ".000000000000001"}) {
        SCOPED_TRACE(std::to_string(i) + " " + typed);
        const double y = convert(catalogue().record(i), direction, parseNumber(typed));
        EXPECT_TRUE(std::isfinite(y));
        EXPECT_FALSE(formatSignificant(y, 8).empty());
      }
    }
  }
}

}  // namespace
}  // namespace zelkamo
