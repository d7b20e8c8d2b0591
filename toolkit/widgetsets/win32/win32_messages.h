// The Windows program's own words in the user's display language: German
// where Windows shows German, English otherwise. The German catalogue travels
// in the .exe as the RCDATA resource MESSAGES_DE.
#pragma once

#include <windows.h>

namespace toolkit {
class WidgetSet;
}

namespace toolkit::win32 {

inline constexpr char kGermanMessagesResource[] = "MESSAGES_DE";

// `ui_language` as GetUserDefaultUILanguage gives it.
void UseMessagesFor(LANGID ui_language, const WidgetSet& widgets);

}  // namespace toolkit::win32
