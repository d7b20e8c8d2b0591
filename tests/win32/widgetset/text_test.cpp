// Texts cross the boundary to Windows as UTF-16 and come back as UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "win32_text.h"

namespace {

struct TextCase {
  const char* what;
  std::string utf8;
  std::wstring utf16;
};

// Covers the empty string, plain ASCII, two-byte umlauts, a trailing space that must survive, and
// a code point above U+FFFF: four UTF-8 bytes, one UTF-16 surrogate pair.
const TextCase kTexts[] = {
    {"empty", "", L""},
    {"plain", "Button1", L"Button1"},
    {"umlauts", "Wozu wird Coltan ben\xC3\xB6tigt? ein Molek\xC3\xBCl",
     L"Wozu wird Coltan ben\u00F6tigt? ein Molek\u00FCl"},
    {"trailing space", "ein Pilz ", L"ein Pilz "},
    {"beyond 16 bits", "\xF0\x9F\x98\x80", L"\U0001F600"},
};

TEST(Win32Text, ConvertsBothWaysWithoutLoss) {
  for (const TextCase& text : kTexts) {
    EXPECT_EQ(toolkit::win32::Utf8ToWide(text.utf8), text.utf16) << text.what;
    EXPECT_EQ(toolkit::win32::WideToUtf8(text.utf16), text.utf8) << text.what;
  }
}

}  // namespace
