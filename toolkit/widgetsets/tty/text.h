// Program texts are UTF-8; curses draws wide characters. These turn the one
// into the other and tell how many cells a text takes.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::tty {

// Malformed bytes become U+FFFD, so a broken text shows as such instead of
// upsetting the terminal.
std::wstring WideText(std::string_view utf8);

// Cells the text takes on screen.
int TextWidth(std::wstring_view text);

// Makes the C library read and write UTF-8, whatever locale the program was
// started in, so that "ü" reaches the terminal as one character.
void UseUtf8Locale();

}  // namespace toolkit::tty
