// The conversion rules: known values, the order of the operations in
// extended precision with one rounding at the end, and the one fault.

#include <gtest/gtest.h>

#include <optional>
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

/// A record of the operation code and factor: the formulas' tests do not
/// depend on the catalogue's factors, which its own tests check.
ConversionRecord recordOf(const char* operation, double factor) {
  return ConversionRecord{"die", "Test          ", "a          ", "b          ", operation, factor};
}

TEST(ConvertValueTest, X87KnownValues) {
  // The typed text read as the value field reads it; the result exactly where
  // the formula gives a round number, and as shown with eight digits.
  struct Row {
    const char* operation;
    double factor;
    Direction direction;
    const char* typed;
    std::optional<double> exact;
    const char* shown;
  };
  const Row rows[] = {
      {"FAR", 1.0, Direction::Backward, "37", std::nullopt, "98.6"},
      {"FAR", 1.0, Direction::Backward, "100", 212.0, "212"},
      {"FAR", 1.0, Direction::Backward, "0", 32.0, "32"},
      {"FAR", 1.0, Direction::Forward, "212", 100.0, "100"},
      {"FAR", 1.0, Direction::Forward, "32", 0.0, "0"},
      {"FAR", 1.0, Direction::Forward, "0", std::nullopt, "-17.777778"},
      {"KEL", 1.0, Direction::Forward, "300", std::nullopt, "26.85"},
      {"KEL", 1.0, Direction::Forward, "273.15", 0.0, "0"},
      {"KEL", 1.0, Direction::Forward, "0", std::nullopt, "-273.15"},
      {"KEL", 1.0, Direction::Backward, "0", 273.15, "273.15"},
      {"KEL", 1.0, Direction::Backward, "300", std::nullopt, "573.15"},
      {"DIV", 235.21, Direction::Forward, "23.521", 10.0, "10"},
      {"DIV", 235.21, Direction::Backward, "10", std::nullopt, "23.521"},
      {"MUL", 10000.0, Direction::Forward, "1", 10000.0, "10000"},
      {"MUL", 10000.0, Direction::Backward, "10000", 1.0, "1"},
      {"MUL", 3600.0, Direction::Forward, "2", 7200.0, "7200"},
      {"MUL", 57.2958, Direction::Forward, "1", 57.2958, "57.2958"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.operation) + " " + std::to_string(row.factor) + " " + row.typed);
    const double y = convert(recordOf(row.operation, row.factor), row.direction, parseNumber(row.typed));
    if (row.exact) {
      EXPECT_EQ(y, *row.exact);
    }
    EXPECT_EQ(formatSignificant(y, 8), row.shown);
  }
}

TEST(ConvertValueTest, X87FormulasRunInExtendedPrecisionAndRoundOnce) {
  // °C to °F of 13: 13 × 1.8 + 32 in extended is 55.4; in double arithmetic
  // the product would be rounded first and give 55.400000000000006.
  EXPECT_EQ(convert(recordOf("FAR", 1.0), Direction::Backward, 13.0), 55.4);
  EXPECT_EQ(convert(recordOf("FAR", 1.0), Direction::Backward, 21.0), 69.8);
}

TEST(ConvertValueTest, X87BackwardFactorRuleMultipliesByTheReciprocal) {
  // (1 ÷ factor) × x is not x ÷ factor: litres 471 in US gallons.
  const ConversionRecord gallons = recordOf("MUL", 3.7853285);
  EXPECT_EQ(convert(gallons, Direction::Backward, 471.0), 124.42777423412525);
  EXPECT_NE(convert(gallons, Direction::Backward, 471.0), 471.0 / gallons.factor);
  const ConversionRecord squareInches = recordOf("MUL", 6.4516);
  EXPECT_EQ(convert(squareInches, Direction::Backward, 4463.0), 691.7663835327671);
  EXPECT_NE(convert(squareInches, Direction::Backward, 4463.0), 4463.0 / squareInches.factor);
  // Forward is factor × x.
  EXPECT_EQ(convert(recordOf("MUL", 25.4), Direction::Forward, 2.0), 50.8);
}

TEST(ConvertValueTest, OperationCodesAreComparedAsWholeTexts) {
  ConversionRecord record = recordOf("MUL", 2.0);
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
      {"FAR", Direction::Forward, Formula::FahrenheitToCelsius},
      {"FAR", Direction::Backward, Formula::CelsiusToFahrenheit},
      {"KEL", Direction::Forward, Formula::KelvinToCelsius},
      {"KEL", Direction::Backward, Formula::CelsiusToKelvin},
      {"DIV", Direction::Forward, Formula::FactorDividedByValue},
      {"DIV", Direction::Backward, Formula::FactorDividedByValue},
      {"MUL", Direction::Forward, Formula::FactorTimesValue},
      {"MUL", Direction::Backward, Formula::ReciprocalTimesValue},
      {"far", Direction::Forward, Formula::FactorTimesValue},
      {"KE", Direction::Backward, Formula::ReciprocalTimesValue},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.operation);
    const ConversionRecord record = recordOf(row.operation, 2.5);
    const ConversionRule rule = conversionRule(record, row.direction);
    EXPECT_EQ(rule.formula, row.formula);
    EXPECT_EQ(rule.factor, 2.5);
  }
}

TEST(ConvertValueTest, X87DivOfZeroIsTheDivisionByZeroFault) {
  const ConversionRecord& fuel = catalogue().record(3);
  for (const Direction direction : {Direction::Forward, Direction::Backward}) {
    expectFault([&] { (void)convert(fuel, direction, 0.0); }, ArithmeticFaultKind::DivisionByZero, 11,
                FailingOperation::Quotient);
    // An empty value field gives 0 too.
    expectFault([&] { (void)convert(fuel, direction, parseNumber("")); }, ArithmeticFaultKind::DivisionByZero, 11);
  }
}

TEST(ConvertValueTest, EveryConversionTakesTheLargestAndSmallestTypedValuesWithoutAFault) {
  for (int i = 1; i <= catalogue().recordCount(); ++i) {
    for (const Direction direction : {Direction::Forward, Direction::Backward}) {
      for (const char* typed : {"9999999999999999", "-9999999999999999", ".000000000000001"}) {
        SCOPED_TRACE(std::to_string(i) + " " + typed);
        EXPECT_NO_THROW((void)convert(catalogue().record(i), direction, parseNumber(typed)));
      }
    }
  }
}

TEST(ConvertValueTest, EachBackwardFormulaUndoesItsForwardOne) {
  // A formula in the wrong direction, or a factor used the wrong way round,
  // does not come back to the typed value.
  for (int i = 1; i <= catalogue().recordCount(); ++i) {
    SCOPED_TRACE(i);
    const ConversionRecord& record = catalogue().record(i);
    const double there = convert(record, Direction::Forward, 37.0);
    EXPECT_NEAR(convert(record, Direction::Backward, there), 37.0, 37.0 * 1e-14);
  }
}

}  // namespace
}  // namespace zelkamo
