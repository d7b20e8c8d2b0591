// Texts cross into Windows as UTF-16 and come back as UTF-8; the core and the
// program only ever see UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::win32 {

std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

}  // namespace toolkit::win32
