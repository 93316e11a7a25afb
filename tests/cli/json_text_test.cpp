// JSON strings as RFC 8259 writes them: what must be escaped is, valid UTF-8
// stands as it is, and a byte that is no part of it becomes U+FFFD.
#include "cli/json_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelkamo {
namespace {

TEST(JsonString, EscapesWhatJsonMustAndKeepsValidUtf8) {
  struct Row {
    std::string text;
    std::string json;
  };
  for (const Row& row : {
           Row{"", "\"\""},
           Row{"37,5", "\"37,5\""},
           Row{"\"\\/", "\"\\\"\\\\/\""},
           Row{"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
           Row{std::string("\x00\x01\x1B\x1F", 4), "\"\\u0000\\u0001\\u001b\\u001f\""},
           Row{"\x7F ~", "\"\x7F ~\""},
           Row{"\u00B0C \u2500\u25BA \U0001D11E", "\"\u00B0C \u2500\u25BA \U0001D11E\""},
           Row{"\xFF"
               "a",
               "\"\uFFFD"
               "a\""},
           Row{"\xC3", "\"\uFFFD\""},
           Row{"\xC0\xAF", "\"\uFFFD\uFFFD\""},
           Row{"\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""},
       }) {
    std::string json = "[";
    appendJsonString(json, row.text);
    EXPECT_EQ(json, "[" + row.json);
  }
}

}  // namespace
}  // namespace zelkamo
