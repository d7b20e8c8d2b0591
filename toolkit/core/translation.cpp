/*
 * Translates messages through one catalogue lookup function held in a static, fills values into
 * patterns and re-encodes UTF-8 for the console. Tr keeps the English text wherever the lookup has
 * no usable entry. Fill understands %s in order, %N$s by position and %% for a percent sign, so a
 * translation may reorder values.
 */
#include "toolkit/platform/translation.h"

#include <array>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <vector>

#include "toolkit/platform/utf8.h"

namespace toolkit {

namespace {

MessageCatalogue& CurrentCatalogue() {
  static MessageCatalogue catalogue = nullptr;
  return catalogue;
}

// A value's position after '%' ("2$s" is the second), or 0 where the text
// there is no positional reference. A catalogue may be damaged: more than
// two digits are no position.
std::size_t PositionAt(std::string_view pattern, std::size_t at, std::size_t& length) {
  std::size_t end = at;
  while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end])) != 0) ++end;
  // end + 1 >= size is tested before pattern[end] and pattern[end + 1] are read.
  if (end == at || end - at > 2 || end + 1 >= pattern.size() || pattern[end] != '$' || pattern[end + 1] != 's') {
    return 0;
  }
  // For "%2$s" with at on the 2: the digits end at '$', length is 3 and the position 2.
  length = end + 2 - at;
  std::size_t position = 0;
  for (std::size_t digit = at; digit < end; ++digit) {
    position = position * 10 + static_cast<std::size_t>(pattern[digit] - '0');
  }
  return position;
}

bool CharacterLocaleIsPlainC() {
  const char* name = std::setlocale(LC_CTYPE, nullptr);
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

}  // namespace

void UseMessageCatalogue(MessageCatalogue catalogue) { CurrentCatalogue() = catalogue; }

std::string Tr(const char* english) {
  const MessageCatalogue catalogue = CurrentCatalogue();
  const char* translated = catalogue != nullptr ? catalogue(english) : nullptr;
  // A catalogue in another encoding than UTF-8, or a damaged one, must not
  // garble the line: its entry is not taken.
  if (translated == nullptr || *translated == '\0' || !IsValidUtf8(translated)) return english;
  return translated;
}

std::string MessageLanguage() {
  const MessageCatalogue catalogue = CurrentCatalogue();
  // A gettext catalogue keeps its header as the entry of the empty sentence.
  const char* header = catalogue != nullptr ? catalogue("") : nullptr;
  if (header == nullptr) return "en";
  const std::string_view text(header);
  constexpr std::string_view kField = "Language: ";
  const std::size_t field = text.find(kField);
  // The field must begin a line, so "X-Language: " does not count.
  if (field == std::string_view::npos || (field != 0 && text[field - 1] != '\n')) return "en";
  const std::size_t start = field + kField.size();
  // With no newline after it, find gives npos and substr stops at the text's end.
  const std::string_view language = text.substr(start, text.find('\n', start) - start);
  return language.empty() ? "en" : std::string(language);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> given(values);
  std::string filled;
  std::size_t next = 0;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // A '%' at the very end is copied as it stands.
    if (pattern[at] != '%' || at + 1 >= pattern.size()) {
      filled.push_back(pattern[at]);
      continue;
    }
    std::size_t length = 0;
    if (pattern[at + 1] == '%') {
      filled.push_back('%');
      ++at;
    } else if (pattern[at + 1] == 's') {
      // A %s beyond the given values adds nothing but still counts.
      if (next < given.size()) filled.append(given[next]);
      ++next;
      ++at;
    } else if (const std::size_t position = PositionAt(pattern, at + 1, length); position != 0) {
      // Positions do not move the %s count: Fill("%2$s %1$s", {"a", "b"}) gives "b a".
      if (position <= given.size()) filled.append(given[position - 1]);
      at += length;
    } else {
      // Any other '%' is copied and the next character is handled as plain text.
      filled.push_back('%');
    }
  }
  return filled;
}

std::string ConsoleText(std::string_view utf8) {
  // In the C locale the UTF-8 bytes pass through unchanged.
  if (CharacterLocaleIsPlainC()) return std::string(utf8);
  std::string text;
  std::mbstate_t state{};
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character character = DecodeUtf8(utf8, at);
    std::array<char, MB_LEN_MAX> bytes{};
    const std::size_t written = std::wcrtomb(bytes.data(), static_cast<wchar_t>(character.code), &state);
    // A character the locale cannot write becomes '?', and the state is reset, since it is
    // unspecified after a failure.
    if (written == static_cast<std::size_t>(-1)) {
      text.push_back('?');
      state = {};
    } else {
      text.append(bytes.data(), written);
    }
    at += character.length;
  }
  return text;
}

}  // namespace toolkit
