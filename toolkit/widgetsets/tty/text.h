// Program texts are UTF-8; curses draws wide characters. These turn the one
// into the other and tell how many cells a text takes.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::tty {

// Malformed bytes become U+FFFD, so a broken text shows as such instead of
// upsetting the terminal.
std::wstring WideText(std::string_view utf8);

// A caption of a button, a group or an answer as it shows: without the `&`
// that marks its access key (toolkit/platform/access_key.h).
std::wstring CaptionText(std::string_view utf8_caption);

// Cells the text takes on screen.
int TextWidth(std::wstring_view text);
int TextWidth(std::string_view utf8);

// Takes the character set of the locale the program was started in, so that
// the terminal gets the bytes it expects: UTF-8, or an 8-bit set such as
// Latin-1. The plain C locale, which names no set a terminal uses, becomes
// UTF-8 so that "ü" still reaches the terminal as one character.
void UseTerminalLocale();

// Whether the terminal's character set has the character.
bool CanShow(wchar_t character);

}  // namespace toolkit::tty
