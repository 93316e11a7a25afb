// The input lines of the identity test: for every menu conversion one file of
// each kind of value, the same on every machine (integer arithmetic, and the C
// library's correctly rounded conversions of doubles alone).
//
//   zelkamo_identity_values DIRECTORY ci|full
//
// writes DIRECTORY/<menu number>-<kind>.txt. "ci" is the size of the test
// command; "full" has every power of ten in every conversion and far more of
// the other kinds, more than 2 million values in all.

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int menuEntries = 96;
constexpr int lowestPower = -323;  // the powers of ten that doubles reach
constexpr int highestPower = 308;
constexpr int powerCount = highestPower - lowestPower + 1;
constexpr int neighbours = 40;  // units in the last place on each side of a power

/// xorshift64*, seeded per conversion and kind: the same values everywhere.
class Random {
 public:
  Random(int menuNumber, int kind)
      : state_(std::uint64_t{0x9E3779B97F4A7C15U} ^ (static_cast<std::uint64_t>(menuNumber) << 32U) ^
               static_cast<std::uint64_t>(kind + 1)) {}

  std::uint64_t next() {
    state_ ^= state_ >> 12U;
    state_ ^= state_ << 25U;
    state_ ^= state_ >> 27U;
    return state_ * std::uint64_t{0x2545F4914F6CDD1DU};
  }
  /// 0 to bound − 1.
  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
  std::string digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + below(10)));
    return text;
  }
  /// A non-zero digit.
  char leadingDigit() { return static_cast<char>('1' + below(9)); }

 private:
  std::uint64_t state_;
};

/// The digits with a point after the first `before` of them (none at the end).
std::string withPoint(const std::string& digits, int before) {
  if (before >= static_cast<int>(digits.size())) return digits;
  return digits.substr(0, static_cast<std::size_t>(before)) + "." + digits.substr(static_cast<std::size_t>(before));
}

/// The double in 17 significant digits, enough to name it.
std::string textOf(double value) {
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%.16e", value);
  return text.data();
}

/// Typed values as the value field takes them: 1 to 16 digits and points.
std::string randomValue(Random& random) {
  const int length = 1 + random.below(16);
  std::string text = random.digits(length);
  if (random.below(10) < 7) text[static_cast<std::size_t>(random.below(length))] = '.';
  return text;
}

/// 9 and 17 significant digits ending in 5: ties of the eight digits of a
/// result and of the 16 of a number text, the point anywhere, often shifted
/// by an exponent.
std::string tieValue(Random& random) {
  const int count = random.below(2) == 0 ? 8 : 16;
  std::string digits(1, random.leadingDigit());
  digits += random.digits(count - 1);
  digits += "5";
  std::string text = withPoint(digits, random.below(count + 2));
  if (random.below(3) == 0) text += "E" + std::to_string(random.below(41) - 20);
  return text;
}

/// A non-zero digit, a point and up to 16 more digits. Each draw is a
/// statement of its own: the order of the operands of + is not fixed.
std::string mantissa(Random& random) {
  std::string text(1, random.leadingDigit());
  text += ".";
  text += random.digits(random.below(17));
  return text;
}

/// Below the smallest normal double, down to and below its smallest subnormal.
std::string subnormalValue(Random& random) {
  std::string text = mantissa(random);
  text += "E-" + std::to_string(308 + random.below(20));
  return text;
}

/// Near the top of the double range and a little beyond it.
std::string hugeValue(Random& random) {
  std::string text = mantissa(random);
  text += "E" + std::to_string(280 + random.below(31));
  return text;
}

/// "E" and "D" exponents in both cases, with and without a sign.
std::string exponentValue(Random& random) {
  static const std::array<std::string, 4> letters = {"E", "e", "D", "d"};
  static const std::array<std::string, 3> signs = {"", "+", "-"};
  const std::string digits = random.digits(1 + random.below(10));
  std::string text = withPoint(digits, random.below(11));
  text += letters[static_cast<std::size_t>(random.below(4))];
  text += signs[static_cast<std::size_t>(random.below(3))];
  text += std::to_string(random.below(60));
  return text;
}

/// Commas for points, one or more, beside points.
std::string commaValue(Random& random) {
  std::string text = random.digits(1 + random.below(12));
  const int commas = 1 + random.below(2);
  for (int i = 0; i < commas; ++i) {
    const auto place = static_cast<std::size_t>(random.below(static_cast<int>(text.size()) + 1));
    text.insert(place, 1, random.below(4) == 0 ? '.' : ',');
  }
  return text;
}

/// A sign in front of a value, and the negative zeros.
std::string signedValue(Random& random) {
  static const std::array<std::string, 6> signs = {"-", "+", "-", "+", "-0", "+0"};
  const std::string& sign = signs[static_cast<std::size_t>(random.below(6))];
  return sign + (sign.size() > 1 ? std::string(random.below(2) == 0 ? "" : ".000") : randomValue(random));
}

/// Lines that are no value: each message names the value and its line.
std::string invalidValue(Random& random) {
  static const std::array<std::string, 24> lines = {"",    ".",   "-",        "+",     "e5",  "E",     "1e",    "1e+",
                                                    "..5", " 5",  "5 ",       "1x",    "--5", "+-5",   "1.5.e", "abc",
                                                    "\t7", "7\t", "\x1B[2J1", "1\xC3", "ü3",  "1E5.5", "0x10",  "&H10"};
  std::string line = lines[static_cast<std::size_t>(random.below(static_cast<int>(lines.size())))];
  if (random.below(8) == 0)
    line = std::string(static_cast<std::size_t>(256 + random.below(10)), '1');  // longer than a value may be
  if (random.below(8) == 0) line += "\r";                                       // a carriage return is dropped
  return line;
}

/// Values whose conversion faults: zero (division by zero for the fuel
/// consumption), beyond the double range when read, and results beyond it.
std::string faultingValue(Random& random) {
  switch (random.below(4)) {
    case 0: return random.below(2) == 0 ? "0" : "0" + std::string(random.below(2) == 0 ? ".0" : ",000");
    case 1: return "1E" + std::to_string(309 + random.below(100));
    case 2: {
      std::string text = mantissa(random);
      text += "E30" + std::to_string(5 + random.below(4));
      return text;
    }
    default: return "1.7976931348623158E308";  // rounds up beyond the largest double in this reading
  }
}

/// The doubles from 40 units in the last place below 10^k to 40 above it.
void nearPower(int k, std::vector<std::string>& lines) {
  const double power = std::strtod(("1E" + std::to_string(k)).c_str(), nullptr);
  const auto bits = std::bit_cast<std::uint64_t>(power);
  for (int step = -neighbours; step <= neighbours; ++step) {
    const std::uint64_t neighbour = bits + static_cast<std::uint64_t>(static_cast<std::int64_t>(step));
    if (neighbour == 0 || neighbour >= std::uint64_t{0x7FF0000000000000U}) continue;  // zero or beyond the doubles
    lines.push_back(textOf(std::bit_cast<double>(neighbour)));
  }
}

struct Kind {
  const char* name;
  std::function<std::string(Random&)> value;  ///< empty for the powers of ten
  int ciCount;
  int fullCount;
};

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> all = {
      {"random", randomValue, 300, 8000}, {"powers", {}, 0, 0},
      {"ties", tieValue, 100, 2000},      {"subnormal", subnormalValue, 50, 1000},
      {"huge", hugeValue, 50, 1000},      {"exponents", exponentValue, 100, 2000},
      {"commas", commaValue, 50, 1000},   {"signs", signedValue, 50, 1000},
      {"invalid", invalidValue, 30, 500}, {"faulting", faultingValue, 30, 500},
  };
  return all;
}

std::vector<std::string> linesOf(const Kind& kind, int kindIndex, int menuNumber, bool full) {
  std::vector<std::string> lines;
  if (!kind.value) {
    // In "ci" each power of ten goes to one conversion; in "full" to every one.
    for (int k = lowestPower; k <= highestPower; ++k) {
      if (full || (k - lowestPower) % menuEntries == menuNumber - 1) nearPower(k, lines);
    }
    return lines;
  }
  Random random(menuNumber, kindIndex);
  const int count = full ? kind.fullCount : kind.ciCount;
  for (int i = 0; i < count; ++i) lines.push_back(kind.value(random));
  return lines;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 2 || (arguments[1] != "ci" && arguments[1] != "full")) {
    std::cerr << "usage: zelkamo_identity_values DIRECTORY ci|full\n";
    return 2;
  }
  const bool full = arguments[1] == "full";
  static_assert(powerCount > menuEntries, "every conversion gets a power of ten");
  std::size_t total = 0;
  for (int menuNumber = 1; menuNumber <= menuEntries; ++menuNumber) {
    for (std::size_t k = 0; k < kinds().size(); ++k) {
      const Kind& kind = kinds()[k];
      const std::string path = arguments[0] + "/" + std::to_string(menuNumber) + "-" + kind.name + ".txt";
      std::ofstream file(path, std::ios::binary);
      for (const std::string& line : linesOf(kind, static_cast<int>(k), menuNumber, full)) {
        file << line << '\n';
        ++total;
      }
      if (!file) {
        std::cerr << "zelkamo_identity_values: cannot write " << path << '\n';
        return 1;
      }
    }
  }
  std::cout << total << '\n';
  return 0;
}
