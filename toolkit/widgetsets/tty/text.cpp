/*
 * Converts UTF-8 program texts to wide strings, one code point per wchar_t, and measures them in
 * terminal cells with wcwidth.
 */
#include "text.h"

#include <array>
#include <clocale>
#include <climits>
#include <cstring>
#include <cwchar>
#include <langinfo.h>

#include "toolkit/platform/access_key.h"
#include "toolkit/platform/utf8.h"

namespace toolkit::tty {

std::wstring WideText(std::string_view utf8) {
  std::wstring wide;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character character = DecodeUtf8(utf8, at);
    wide.push_back(static_cast<wchar_t>(character.code));
    at += character.length;
  }
  return wide;
}

std::wstring CaptionText(std::string_view utf8_caption) { return WideText(ReadMarkedCaption(utf8_caption).shown); }

int TextWidth(std::wstring_view text) {
  int width = 0;
  for (wchar_t character : text) {
    const int cells = wcwidth(character);
    // wcwidth gives -1 for a character it cannot print; such a character is counted as one cell,
    // so the width never drops below the character count.
    width += cells < 0 ? 1 : cells;
  }
  return width;
}

int TextWidth(std::string_view utf8) { return TextWidth(WideText(utf8)); }

void UseTerminalLocale() {
  const bool taken = std::setlocale(LC_CTYPE, "") != nullptr;
  // ANSI_X3.4-1968 is the name the C library gives to plain ASCII. A locale that cannot be set, or
  // that is ASCII, falls back to UTF-8.
  if (!taken || std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool CanShow(wchar_t character) {
  std::array<char, MB_LEN_MAX> bytes{};
  std::mbstate_t state{};
  // wcrtomb fails when the locale's character set has no bytes for the character, so the answer
  // depends on the locale UseTerminalLocale chose.
  return std::wcrtomb(bytes.data(), character, &state) != static_cast<std::size_t>(-1);
}

}  // namespace toolkit::tty
