#include "tests/reliability/key_storm.hpp"

#include <array>
#include <random>
#include <string_view>

namespace zelkamo::testing {
namespace {

/// The seeded engine with the one draw the storm needs. The engine's sequence
/// is fixed by the standard; the distributions of the library are not, so
/// they are left out.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  /// A number from 0 to count - 1.
  std::size_t below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }
  template <typename Table>
  const auto& from(const Table& table) {
    return table[below(std::size(table))];
  }

 private:
  std::mt19937 engine_;
};

constexpr std::string_view digits = "0123456789";
// Printable ASCII that is neither a digit nor a point or comma.
constexpr std::string_view signs =
    " !\"#$%&'()*+-/:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
// Control characters one byte long: Ctrl+C, Ctrl+Z, Ctrl+\ and Ctrl+S among them, never Esc.
constexpr std::string_view controls =
    std::string_view("\x00\x01\x02\x03\x04\x07\x09\x0A\x0B\x0C\x0E\x11\x13\x15\x17\x1A\x1C\x1D\x1E\x1F", 20);
// What ends a sequence cut short: bytes that continue none, and none of them Esc or a digit.
constexpr std::string_view sequenceEnders = "\x01\x02\x03\x09\x0A\x0D\x1A";

// clang-format off
constexpr std::array<std::string_view, 10> validUtf8Characters = {
    "\u00E4", "\u00FC", "\u00DC", "\u00B0", "\u00B2", "\u00DF", "\u20AC", "\u4E2D", "\U0001F600", "\uFFFD"};
constexpr std::array<std::string_view, 10> brokenUtf8Sequences = {
    "\x80", "\xBF", "\xC0\xAF", "\xC1\x81", "\xF5\x80\x80\x80", "\xFE", "\xFF",
    "\xC3",            // a lead byte with its continuation missing
    "\xE2\x82",        // three bytes, one missing
    "\xED\xA0\x80"};   // a surrogate
// clang-format on

// clang-format off
// Keys and reports terminals send. None of them is Esc: kitty's 27 stays out.
constexpr std::array<std::string_view, 48> escapeSequences = {
    "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[H", "\x1b[F", "\x1b[E", "\x1bOA", "\x1bOD",
    "\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[1;5C", "\x1b[1;2A", "\x1b[1;3D", "\x1b[1;8B",
    "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~", "\x1b[15~", "\x1b[17~", "\x1b[24~", "\x1b[24;5~",
    "\x1b[Z", "\x1b[[A", "\x1b[[E", "\x1b[M !!", "\x1b[<0;10;20M", "\x1b[<0;10;20m", "\x1b[I",
    "\x1b[O", "\x1b[200~", "\x1b[201~", "\x1b[57362u", "\x1b[97;5u", "\x1b[49u", "\x1b[2$",
    "\x1b[5^", "\x1bOa", "\x1b[a", "\x1bOp", "\x1bOy", "\x1bOn", "\x1bOM", "\x1bOl", "\x1b[?1;2c"};
// clang-format on

// Alt with a key: Esc and one byte. "[" and "O" stay out, as they begin sequences.
constexpr std::string_view altKeys = "abcxyzABQ0123489-=.,/ \x7F\x0D\x09";

enum class Kind {
  Digit,
  Point,
  Enter,
  Backspace,
  Sign,
  Utf8,
  BrokenUtf8,
  Control,
  Sequence,
  CutSequence,
  Alt,
  Overlong
};

struct Weighted {
  Kind kind;
  std::size_t weight;
};

// Digits, points and Enter most often, so that menu choices, values and results come about.
constexpr std::array<Weighted, 12> kinds = {{{Kind::Digit, 22},
                                             {Kind::Point, 6},
                                             {Kind::Enter, 7},
                                             {Kind::Backspace, 5},
                                             {Kind::Sign, 10},
                                             {Kind::Utf8, 5},
                                             {Kind::BrokenUtf8, 4},
                                             {Kind::Control, 5},
                                             {Kind::Sequence, 9},
                                             {Kind::CutSequence, 4},
                                             {Kind::Alt, 3},
                                             {Kind::Overlong, 1}}};

Kind drawKind(Draw& draw) {
  std::size_t total = 0;
  for (const auto& entry : kinds) total += entry.weight;
  std::size_t pick = draw.below(total);
  for (const auto& entry : kinds) {
    if (pick < entry.weight) return entry.kind;
    pick -= entry.weight;
  }
  return Kind::Digit;
}

/// A sequence cut after two or more of its bytes, ended by a byte that continues none.
std::string cutSequence(Draw& draw) {
  std::string_view whole = draw.from(escapeSequences);
  const std::size_t kept = 2 + draw.below(whole.size() - 2);  // never the whole sequence, never Esc alone
  return std::string(whole.substr(0, kept)) + draw.from(sequenceEnders);
}

/// A control sequence longer than any key: the program swallows it whole.
std::string overlongSequence(Draw& draw) {
  std::string sequence = "\x1b[";
  const std::size_t length = 40 + draw.below(200);
  for (std::size_t i = 0; i < length; ++i) sequence += (i % 3 == 2) ? ';' : draw.from(digits);
  return sequence + "A";
}

/// The bytes of one key of the given kind.
std::string keyOf(Kind kind, Draw& draw) {
  switch (kind) {
    case Kind::Digit: return std::string(1, draw.from(digits));
    case Kind::Point: return draw.below(2) == 0 ? "." : ",";
    case Kind::Enter: return "\r";
    case Kind::Backspace: return draw.below(2) == 0 ? "\x7F" : "\x08";
    case Kind::Sign: return std::string(1, draw.from(signs));
    case Kind::Utf8: return std::string(draw.from(validUtf8Characters));
    case Kind::BrokenUtf8: return std::string(draw.from(brokenUtf8Sequences));
    case Kind::Control: return std::string(1, draw.from(controls));
    case Kind::Sequence: return std::string(draw.from(escapeSequences));
    case Kind::CutSequence: return cutSequence(draw);
    case Kind::Alt: return std::string("\x1b") + draw.from(altKeys);
    case Kind::Overlong: return overlongSequence(draw);
  }
  return {};
}

/// How many keys the next burst holds: mostly a few, as typed; now and then
/// hundreds or thousands at once, far more than the program draws between two reads.
std::size_t burstLength(Draw& draw) {
  const std::size_t roll = draw.below(20);
  if (roll < 14) return 1 + draw.below(8);
  if (roll < 18) return 8 + draw.below(120);
  return 200 + draw.below(2000);
}

}  // namespace

KeyStorm makeKeyStorm(std::uint32_t seed, std::size_t keyCount) {
  Draw draw(seed);
  KeyStorm storm;
  while (storm.keyCount < keyCount) {
    std::string burst;
    for (std::size_t keys = burstLength(draw); keys > 0 && storm.keyCount < keyCount; --keys) {
      burst += keyOf(drawKind(draw), draw);
      ++storm.keyCount;
    }
    storm.bursts.push_back(std::move(burst));
  }
  return storm;
}

}  // namespace zelkamo::testing
