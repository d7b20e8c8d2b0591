// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// Reading UTF-8, the one encoding of every text in the toolkit: the one
// decoder that the description reader and the widget sets share.
#pragma once

#include <cstddef>
#include <string_view>

namespace toolkit {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One character of a UTF-8 text.
struct Utf8Character {
  char32_t code;       // kReplacementCharacter where the bytes are malformed
  std::size_t length;  // the bytes it takes; a malformed byte counts alone
  bool well_formed;
};

// The character starting at byte `at` (< text.size()). Well-formed means: no
// stray continuation byte, no overlong form, no surrogate, nothing above
// U+10FFFF, nothing cut off at the end.
Utf8Character DecodeUtf8(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

}  // namespace toolkit
