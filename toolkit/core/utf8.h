// UTF-8 checks used where outside bytes become text.
#pragma once

#include <string_view>

namespace toolkit {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace toolkit
