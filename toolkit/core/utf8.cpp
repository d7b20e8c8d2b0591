/*
 * Decodes UTF-8 one character at a time, refusing truncated sequences, bad continuation bytes,
 * overlong forms, surrogates and codes above 0x10FFFF. A malformed spot yields the replacement
 * character with length 1, so a caller stepping by length resumes at the next byte.
 */
#include "toolkit/platform/utf8.h"

namespace toolkit {

namespace {

// Bytes of the sequence a lead byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

Utf8Character DecodeUtf8(std::string_view text, std::size_t at) {
  static constexpr Utf8Character kMalformed{kReplacementCharacter, 1, false};
  // Indexed by length: a two-byte sequence for a code below 0x80, such as C0 80, is overlong.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // at must lie before the end of text.
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || at + length > text.size()) return kMalformed;
  if (length == 1) return {lead, 1, true};
  // The lead keeps its low 7 - length bits: for a two-byte lead, 0x7F >> 2 is 0x1F.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return kMalformed;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kMalformed;
  return {code, length, true};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = DecodeUtf8(text, at);
    if (!character.well_formed) return false;
    at += character.length;
  }
  return true;
}

}  // namespace toolkit
