// The Windows program's start: its one widget set, in the player's language. It
// reads no command line.
#include "win32_messages.h"
#include "toolkit/platform/program_end.h"
#include "win32_widgetset.h"

namespace toolkit {

std::unique_ptr<WidgetSet> StartPlatform(const std::vector<std::string>& /*arguments*/) {
  std::unique_ptr<WidgetSet> widgets = win32::CreateWidgetSet();
  SetRunningProgram(widgets->ExecutablePath());
  win32::UseMessagesFor(GetUserDefaultUILanguage(), *widgets);
  return widgets;
}

}  // namespace toolkit
