// The one UTF-8 decoder: well-formed characters as they are, each malformed
// byte as one replacement character, so that a broken text stays readable.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/platform/utf8.h"

namespace {

// Each step advances by the length DecodeUtf8 reports, so the loop relies on that length being at
// least one.
std::u32string Decoded(std::string_view text) {
  std::u32string codes;
  for (std::size_t at = 0; at < text.size();) {
    const toolkit::Utf8Character character = toolkit::DecodeUtf8(text, at);
    codes.push_back(character.code);
    at += character.length;
  }
  return codes;
}

// valid is what IsValidUtf8 must say about the whole text.
struct Utf8Case {
  const char* what;
  std::string text;
  std::u32string codes;
  bool valid;
};

// This lets gtest name a failing case by its description.
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.what; }

constexpr char32_t kBad = toolkit::kReplacementCharacter;

// Each malformed byte becomes its own replacement, so the three-byte surrogate gives three. A lead
// byte followed by an ASCII byte replaces only the lead byte, and the ASCII character that follows
// is kept.
const Utf8Case kCases[] = {
    {"ascii", "ein Pilz ", U"ein Pilz ", true},
    {"two-byte umlaut", "Molek\xC3\xBCl", U"Molek\u00FCl", true},
    {"three and four bytes", "\xE2\x94\x8C\xF0\x9F\x98\x80", U"\u250C\U0001F600", true},
    {"stray continuation byte", "a\x80z", {U'a', kBad, U'z'}, false},
    {"overlong slash", "\xC0\xAF", {kBad, kBad}, false},
    {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}, false},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}, false},
    {"cut off at the end", "ok\xC3", {U'o', U'k', kBad}, false},
    {"lead byte before a letter", "\xC3(", {kBad, U'('}, false},
};

class Utf8Table : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Table, DecodesOrReplacesEachCharacter) {
  EXPECT_EQ(Decoded(GetParam().text), GetParam().codes);
  EXPECT_EQ(toolkit::IsValidUtf8(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Table, ::testing::ValuesIn(kCases));

}  // namespace
