// The keys that terminals' byte sequences stand for, in every style the
// decoder knows, whole and split across several reads.

#include <gtest/gtest.h>

#include <numeric>

#include "console/keyboard/scan_codes.hpp"
#include "tests/console/keyboard/decoder_test_support.hpp"

namespace zelkamo {
namespace {

using namespace std::string_literals;

// Checks that terminal byte sequences become the expected keys, independently of how reads cut
// them up. Each test passes a table to expectDecoded, which decodes every row with a fresh decoder
// per attempt: at once, byte by byte, and in two pieces. The decoding helpers let the Esc delay
// pass at the end, so a sequence that stays unfinished is settled too. Expected keys are PC scan
// codes, characters of the code page, pointer actions, the break key, or a discarded key for input
// without a counterpart.
Keys extended(std::uint8_t scanCode) { return {Key::extended(scanCode)}; }
Keys ordinary(std::uint8_t character) { return {Key::ordinary(character)}; }
// Stands for exactly one discarded key, not for no key. A row expecting it fails if the decoder
// reports nothing, and also if it lets the rest of a sequence through as typed characters.
const Keys discarded{Key::discarded()};

// Each case must come out the same however its bytes are cut into reads:
// all at once, one byte per read, and in two pieces at every offset.
void expectDecoded(const std::vector<DecodingCase>& table) {
  // The vector is compared as a whole, so the number and order of the keys count as much as their
  // codes.
  for (const DecodingCase& row : table) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(decodeAtOnce(row.bytes), row.keys) << "all at once";
    // n bytes have n − 1 places to cut. The size is unsigned, so without the test for an empty row
    // 0 − 1 would wrap round to a huge count. The parentheses matter as well: braces would make a
    // list holding that one number.
    std::vector<std::size_t> everyByte(row.bytes.size() > 0 ? row.bytes.size() - 1 : 0);
    // Fills in the offsets 1, 2, 3 and so on. For the three bytes of "\x1b[A" the cuts are 1 and
    // 2, which gives the reads Esc, "[" and "A".
    std::iota(everyByte.begin(), everyByte.end(), std::size_t{1});
    EXPECT_EQ(decodeInPieces(row.bytes, everyByte), row.keys) << "one byte per read";
    for (std::size_t cut = 1; cut < row.bytes.size(); ++cut) {
      // Here the braces are needed: {cut} is a list with one offset, where parentheses would give
      // as many zeros as cut says.
      EXPECT_EQ(decodeInPieces(row.bytes, {cut}), row.keys) << "cut before byte " << cut;
    }
    // Guards the tables themselves: an expected scan code that isDeliveredScanCode does not accept
    // is reported even when the decoder returns that same code.
    for (const Key& key : row.keys) {
      if (key.kind == Key::Kind::Extended) {
        // The code is widened to int because a stream would print an 8-bit value as a character.
        EXPECT_TRUE(isDeliveredScanCode(key.code)) << "extended " << int{key.code} << " is no key of the table";
      }
    }
  }
}

// Cursor keys arrive after "Esc [" or, in application mode, after "Esc O", and must give the same
// code. The numbers of the function keys have gaps, with 16 and 22 unused, and the scan codes jump
// too: F10 is 68 but F11 is 133. Neither can be computed by one offset over the whole range.
TEST(KeyboardDecoderSequences, XtermCursorAndFunctionKeys) {
  expectDecoded({
      {"Up", "\x1b[A", extended(72)},
      {"Down", "\x1b[B", extended(80)},
      {"Right", "\x1b[C", extended(77)},
      {"Left", "\x1b[D", extended(75)},
      {"Home", "\x1b[H", extended(71)},
      {"End", "\x1b[F", extended(79)},
      {"application Up", "\x1bOA", extended(72)},
      {"application Left", "\x1bOD", extended(75)},
      {"application Home", "\x1bOH", extended(71)},
      {"application End", "\x1bOF", extended(79)},
      {"F1", "\x1bOP", extended(59)},
      {"F4", "\x1bOS", extended(62)},
      {"F5", "\x1b[15~", extended(63)},
      {"F6", "\x1b[17~", extended(64)},
      {"F9", "\x1b[20~", extended(67)},
      {"F10", "\x1b[21~", extended(68)},
      {"F11", "\x1b[23~", extended(133)},
      {"F12", "\x1b[24~", extended(134)},
  });
}

// The second parameter is 1 plus a bit for each modifier: Shift 1, Alt 2, Ctrl 4, hence 2, 3 and
// 5. The codes of F1 start at 84 with Shift, 94 with Ctrl and 104 with Alt and run on to F10, so
// Ctrl+F10 is 94 + 9 = 103. F11 and F12 have codes of their own from 135 on.
TEST(KeyboardDecoderSequences, XtermModifiers) {
  expectDecoded({
      {"Ctrl+Left", "\x1b[1;5D", extended(115)},
      {"Ctrl+Right", "\x1b[1;5C", extended(116)},
      {"Ctrl+End", "\x1b[1;5F", extended(117)},
      {"Ctrl+Home", "\x1b[1;5H", extended(119)},
      {"Ctrl+PgDn", "\x1b[6;5~", extended(118)},
      {"Ctrl+PgUp", "\x1b[5;5~", extended(132)},
      {"Shift+Up keeps the code of Up", "\x1b[1;2A", extended(72)},
      {"Shift+Del keeps the code of Del", "\x1b[3;2~", extended(83)},
      {"Shift+F1", "\x1b[1;2P", extended(84)},
      {"Shift+F4", "\x1b[1;2S", extended(87)},
      {"Ctrl+F1", "\x1b[1;5P", extended(94)},
      {"Alt+F1", "\x1b[1;3P", extended(104)},
      {"older xterm Shift+F1", "\x1bO2P", extended(84)},
      {"Shift+F5", "\x1b[15;2~", extended(88)},
      {"Ctrl+F10", "\x1b[21;5~", extended(103)},
      {"Alt+F10", "\x1b[21;3~", extended(113)},
      {"Shift+F11", "\x1b[23;2~", extended(135)},
      {"Shift+F12", "\x1b[24;2~", extended(136)},
      {"Ctrl+F11", "\x1b[23;5~", extended(137)},
      {"Ctrl+F12", "\x1b[24;5~", extended(138)},
      {"Alt+F11", "\x1b[23;3~", extended(139)},
      {"Alt+F12", "\x1b[24;3~", extended(140)},
      {"Shift+Tab", "\x1b[Z", extended(15)},
  });
}

// In the Linux form the second "[" does not end the sequence; one more letter follows. For an
// unknown letter that letter has to be swallowed too, or "Esc [ [ Z" would type a Z.
TEST(KeyboardDecoderSequences, Vt220AndLinuxConsole) {
  expectDecoded({
      {"Home", "\x1b[1~", extended(71)},
      {"Ins", "\x1b[2~", extended(82)},
      {"Del", "\x1b[3~", extended(83)},
      {"End", "\x1b[4~", extended(79)},
      {"PgUp", "\x1b[5~", extended(73)},
      {"PgDn", "\x1b[6~", extended(81)},
      {"F1", "\x1b[11~", extended(59)},
      {"F2", "\x1b[12~", extended(60)},
      {"F4", "\x1b[14~", extended(62)},
      {"Linux F1", "\x1b[[A", extended(59)},
      {"Linux F3", "\x1b[[C", extended(61)},
      {"Linux F5", "\x1b[[E", extended(63)},
      {"Linux unknown", "\x1b[[Z", discarded},
  });
}

// rxvt marks modifiers by the last byte instead of a parameter: "$" for Shift, "^" for Ctrl, "@"
// for both. In the general grammar "$" is an intermediate byte with more to follow, so a decoder
// that did not end there would keep waiting. For cursor keys small letters carry the modifier:
// Shift after "Esc [", Ctrl after "Esc O".
TEST(KeyboardDecoderSequences, Rxvt) {
  expectDecoded({
      {"Home", "\x1b[7~", extended(71)},
      {"End", "\x1b[8~", extended(79)},
      {"Shift+F11", "\x1b[23$", extended(135)},
      {"Shift+F1", "\x1b[11$", extended(84)},
      {"Ctrl+F1", "\x1b[11^", extended(94)},
      {"Ctrl+F12", "\x1b[24^", extended(138)},
      {"Ctrl+Home", "\x1b[7^", extended(119)},
      {"Ctrl+Shift+F1", "\x1b[11@", discarded},
      {"Ctrl+Left", "\x1bOd", extended(115)},
      {"Ctrl+Right", "\x1bOc", extended(116)},
      {"Ctrl+Up", "\x1bOa", discarded},
      {"Shift+Up", "\x1b[a", extended(72)},
      {"Shift+Left", "\x1b[d", extended(75)},
  });
}

// The final letter less 0x40 is the character meant: "p" is 0x70 and gives 0x30, the digit 0; "n"
// gives the point; "M" is 0x4D and gives 13, Enter. The centre key has no character and is
// discarded.
TEST(KeyboardDecoderSequences, NumericPadInApplicationMode) {
  expectDecoded({
      {"keypad 0", "\x1bOp", ordinary('0')},
      {"keypad 9", "\x1bOy", ordinary('9')},
      {"keypad point", "\x1bOn", ordinary('.')},
      {"keypad comma", "\x1bOl", ordinary(',')},
      {"keypad Enter", "\x1bOM", ordinary(13)},
      {"keypad minus", "\x1bOm", ordinary('-')},
      {"keypad centre", "\x1bOE", discarded},
  });
}

// Esc and a character together mean Alt with that key, and both letter cases share one scan code.
// "O" and "[" also open longer sequences, so only the passing of the Esc delay settles them. Of
// three Esc the first two form a pair and the third is left as the Esc key. Some literals are
// split so that a following hex digit does not join the escape.
TEST(KeyboardDecoderSequences, AltKeys) {
  expectDecoded({
      {"Alt+a",
       "\x1b"
       "a",
       extended(30)},
      {"Alt+A",
       "\x1b"
       "A",
       extended(30)},
      {"Alt+q", "\x1bq", extended(16)},
      {"Alt+m", "\x1bm", extended(50)},
      {"Alt+Z", "\x1bZ", extended(44)},
      {"Alt+1",
       "\x1b"
       "1",
       extended(120)},
      {"Alt+9",
       "\x1b"
       "9",
       extended(128)},
      {"Alt+0",
       "\x1b"
       "0",
       extended(129)},
      {"Alt+minus", "\x1b-", extended(130)},
      {"Alt+equals", "\x1b=", extended(131)},
      {"Alt+comma", "\x1b,", discarded},
      {"Alt+Enter", "\x1b\r", discarded},
      {"Alt+Backspace", "\x1b\x7f", discarded},
      {"Alt+Tab", "\x1b\t", discarded},
      {"Alt+ä", "\x1b\xc3\xa4", discarded},
      {"Alt+O, then nothing", "\x1bO", extended(24)},
      {"Alt+[, then nothing", "\x1b[", discarded},
      // Esc in front of Esc or of a key's sequence: Alt with that key, which the PC does not have.
      {"Alt+Esc", "\x1b\x1b", discarded},
      {"Alt+Esc, then a digit",
       "\x1b\x1b"
       "5",
       {Key::discarded(), Key::ordinary('5')}},
      {"Alt+Esc, then Esc", "\x1b\x1b\x1b", {Key::discarded(), Key::ordinary(27)}},
      {"Alt+Down with Esc in front (rxvt)", "\x1b\x1b[B", discarded},
      {"Alt+F1 with Esc in front", "\x1b\x1bOP", discarded},
      {"Alt with a sequence cut short", "\x1b\x1b[", discarded},
  });
}

// Each row must be read to its real end, or its tail would land in the input field as text. The
// old mouse report is the awkward one: three more bytes follow its "M", and they may be blanks,
// printable characters or even 0xFF.
TEST(KeyboardDecoderSequences, KeysThePcDoesNotHaveAreOneDiscardedKeyEach) {
  expectDecoded({
      {"Ctrl+Up", "\x1b[1;5A", discarded},
      {"Ctrl+Down", "\x1b[1;5B", discarded},
      {"Alt+Up", "\x1b[1;3A", discarded},
      {"Ctrl+Shift+Left", "\x1b[1;6D", discarded},
      {"Ctrl+Ins", "\x1b[2;5~", discarded},
      {"keypad centre", "\x1b[E", discarded},
      {"keypad centre, other form", "\x1b[G", discarded},
      {"F13", "\x1b[25~", discarded},
      {"unknown numbered key", "\x1b[99~", discarded},
      {"modifyOtherKeys", "\x1b[27;5;9~", discarded},
      {"X10 mouse report", "\x1b[M !!", discarded},
      {"X10 mouse report far right", "\x1b[M \xff!", discarded},
      {"focus in", "\x1b[I", discarded},
      {"focus out", "\x1b[O", discarded},
      {"device attributes", "\x1b[?1;2c", discarded},
      {"bracketed paste start", "\x1b[200~", discarded},
      {"CSI with intermediate", "\x1b[1 q", discarded},
  });
}

// Mouse reports without SGR (which the program asks for) type nothing, in
// bytes (X10) or with values beyond 95 as UTF-8 characters (mode 1005).
TEST(KeyboardDecoderSequences, MouseReportsInTheUtf8FormAreReadToTheirEnd) {
  // Values are sent with 32 added. Column 100 becomes 132, U+0084, in UTF-8 C2 84; 300 becomes
  // 332, U+014C, or C5 8C. A lead byte without a continuation byte behind it counts as a plain
  // byte value: C5 followed by "A" is column 165 and row 33. If it is the last value, the decoder
  // must look at the next byte before it knows, and hand back a "7" as a key.
  expectDecoded({
      {"column 100 as UTF-8",
       "\x1b[M \xc2\x84"
       "5",
       discarded},
      {"column and row 300 as UTF-8", "\x1b[M \xc5\x8c\xc5\x8c", discarded},
      {"a button beyond 95 as UTF-8", "\x1b[M\xc2\xa0!!", discarded},
      {"a lead byte as a column in bytes",
       "\x1b[M \xc5"
       "A",
       discarded},
      {"a lead byte as the last value in bytes, then a key",
       "\x1b[M !\xc5"
       "7",
       {Key::discarded(), Key::ordinary('7')}},
      {"a lead byte as the last value in bytes, then nothing", "\x1b[M !\xc5", discarded},
  });
}

/// Ctrl+Left as "Esc [ 0…0 1 ; 5 D", with leading zeros up to `length` bytes.
std::string paddedCtrlLeft(std::size_t length) {
  // Esc, "[" and the tail take 6 bytes, so length must be at least 6, or the unsigned subtraction
  // wraps round. A length of 33 gives 27 zeros, which leave the first parameter at 1.
  const std::string_view tail = "1;5D";
  return "\x1b[" + std::string(length - 2 - tail.size(), '0') + std::string(tail);
}

TEST(KeyboardDecoderSequences, TheLongestSequenceTakenAndOneByteLonger) {
  // The decoder keeps 32 bytes of a sequence that has not ended; the final
  // byte makes the longest one it reads 33 bytes. From 34 bytes on it is a
  // runaway: swallowed whole, discarded, and the next key stands by itself.
  expectDecoded({
      {"33 bytes", paddedCtrlLeft(33), extended(115)},
      {"34 bytes", paddedCtrlLeft(34), discarded},
      {"34 bytes, then a digit", paddedCtrlLeft(34) + "7", {Key::discarded(), Key::ordinary('7')}},
  });
}

// The first number is the button plus flags: 16 for Ctrl, 32 for movement, 64 for the wheel. So 16
// is still a left press, 32 is a drag and 65 is the wheel downwards. A closing "M" means press,
// "m" release.
TEST(KeyboardDecoderSequences, SgrMouseReportsKeepALeftPressAndTheWheel) {
  // Column and row are 16 bits wide. A column of 70000 is held at 65535 and the press kept,
  // whereas the seven digits of 1234567 make the whole report a discarded key.
  const auto pointer = [](PointerAction action, std::uint16_t column, std::uint16_t row) {
    return std::vector<Key>{Key::pointer(action, column, row)};
  };
  expectDecoded({
      {"left press", "\x1b[<0;12;5M", pointer(PointerAction::LeftPress, 12, 5)},
      {"left press with Ctrl", "\x1b[<16;80;50M", pointer(PointerAction::LeftPress, 80, 50)},
      {"wheel up", "\x1b[<64;1;1M", pointer(PointerAction::WheelUp, 1, 1)},
      {"wheel down", "\x1b[<65;300;200M", pointer(PointerAction::WheelDown, 300, 200)},
      {"beyond 65535 columns", "\x1b[<0;70000;3M", pointer(PointerAction::LeftPress, 65535, 3)},
      {"left release", "\x1b[<0;12;5m", discarded},
      {"right press", "\x1b[<2;12;5M", discarded},
      {"left drag", "\x1b[<32;12;5M", discarded},
      {"no row", "\x1b[<0;12M", discarded},
      {"a huge number", "\x1b[<0;1234567;5M", discarded},
  });
}

// The first number is the key's code point, the second the modifiers counted as in xterm. Ctrl+c
// is 99 with 5 and becomes the control character 99 − 96 = 3; Alt+x becomes a scan code as it does
// with Esc in front. Pause is the break key with no modifier and with Ctrl.
TEST(KeyboardDecoderSequences, KittyKeyboardProtocol) {
  expectDecoded({
      {"Pause is the break key", "\x1b[57362u", {Key::breakKey()}},
      {"Pause with explicit no modifier", "\x1b[57362;1u", {Key::breakKey()}},
      {"Ctrl+Pause", "\x1b[57362;5u", {Key::breakKey()}},
      {"Esc", "\x1b[27u", ordinary(27)},
      {"Ctrl+c", "\x1b[99;5u", ordinary(3)},
      {"Alt+x", "\x1b[120;3u", extended(45)},
      {"Shift+Enter", "\x1b[13;2u", discarded},
      {"F13", "\x1b[57376u", discarded},
  });
}

// The row for Ctrl+2 needs the s suffix: as a plain C string the zero byte would end the text,
// leaving an empty row.
TEST(KeyboardDecoderSequences, SingleBytes) {
  expectDecoded({
      {"Enter", "\r", ordinary(13)},
      {"DEL is Backspace", "\x7f", ordinary(8)},
      {"^H is Backspace", "\b", ordinary(8)},
      {"Tab", "\t", ordinary(9)},
      {"Ctrl+A", "\x01", ordinary(1)},
      {"Ctrl+C", "\x03", ordinary(3)},
      {"Ctrl+J", "\n", ordinary(10)},
      {"Ctrl+Z", "\x1a", ordinary(26)},
      {"Ctrl+backslash", "\x1c", ordinary(28)},
      {"Ctrl+2", "\0"s, extended(3)},
      {"blank", " ", ordinary(' ')},
      {"tilde", "~", ordinary('~')},
      {"digits in order", "37.5", {Key::ordinary('3'), Key::ordinary('7'), Key::ordinary('.'), Key::ordinary('5')}},
      {"a key after a sequence",
       "\x1b[A"
       "5",
       {Key::extended(72), Key::ordinary('5')}},
      {"two sequences back to back", "\x1bOP\x1b[24~", {Key::extended(59), Key::extended(134)}},
  });
}

// A character is decoded first and then looked up in code page 850: C2 B0 is U+00B0, which is byte
// 248 there. One without a place in the code page gives a single discarded key, whether it took
// three bytes or four.
TEST(KeyboardDecoderSequences, Utf8Characters) {
  expectDecoded({
      {"a umlaut", "\xc3\xa4", ordinary(132)},
      {"u umlaut", "\xc3\xbc", ordinary(129)},
      {"capital U umlaut", "\xc3\x9c", ordinary(154)},
      {"sharp s", "\xc3\x9f", ordinary(225)},
      {"degree", "\xc2\xb0", ordinary(248)},
      {"superscript two", "\xc2\xb2", ordinary(253)},
      {"box line, three bytes", "\xe2\x94\x80", ordinary(196)},
      {"euro sign, not in the code page", "\xe2\x82\xac", discarded},
      {"emoji, four bytes", "\xf0\x9f\x98\x80", discarded},
      {"umlaut between digits",
       "1\xc3\xa4"
       "2",
       {Key::ordinary('1'), Key::ordinary(132), Key::ordinary('2')}},
  });
}

// The number of discarded keys depends on where the bytes stop being a possible character. E2 82
// is a good beginning cut short, so it counts once. C0 can begin nothing, and ED may not be
// followed by A0, nor F4 by 90, so the lead byte is dropped alone and the bytes behind it are
// judged afresh. That is also how an Esc after a lone lead byte still starts its sequence.
TEST(KeyboardDecoderSequences, BrokenUtf8IsDiscardedAndTheNextByteKept) {
  expectDecoded({
      {"lead byte then ASCII",
       "\xc3"
       "a",
       {Key::discarded(), Key::ordinary('a')}},
      {"lone continuation byte", "\xa4", discarded},
      {"lead byte alone", "\xe2\x82", discarded},
      {"overlong lead", "\xc0\xaf", {Key::discarded(), Key::discarded()}},
      {"surrogate", "\xed\xa0\x80", {Key::discarded(), Key::discarded(), Key::discarded()}},
      {"beyond U+10FFFF", "\xf4\x90", {Key::discarded(), Key::discarded()}},
      {"byte FF", "\xff", discarded},
      {"lead byte then a sequence", "\xc3\x1b[B", {Key::discarded(), Key::extended(80)}},
  });
}

}  // namespace
}  // namespace zelkamo
