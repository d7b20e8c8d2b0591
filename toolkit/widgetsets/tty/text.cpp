#include "text.h"

#include <clocale>
#include <cstring>
#include <cwchar>
#include <langinfo.h>

namespace toolkit::tty {

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::wstring WideText(std::string_view utf8) {
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::wstring wide;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const int length = SequenceLength(lead);
    if (length == 0 || at + length > utf8.size()) {
      wide.push_back(kReplacement);
      ++at;
      continue;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool well_formed = true;
    for (int i = 1; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(utf8[at + i]);
      well_formed = well_formed && IsContinuation(byte);
      code = (code << 6) | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (!well_formed || code < kSmallest[length] || code > 0x10FFFF || surrogate) {
      wide.push_back(kReplacement);
      ++at;
      continue;
    }
    wide.push_back(static_cast<wchar_t>(code));
    at += length;
  }
  return wide;
}

int TextWidth(std::wstring_view text) {
  int width = 0;
  for (wchar_t character : text) {
    const int cells = wcwidth(character);
    width += cells < 0 ? 1 : cells;
  }
  return width;
}

void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace toolkit::tty
