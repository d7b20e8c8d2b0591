/*
 * Picks the program's messages from the Windows display language: German loads the MESSAGES_DE
 * resource, and any other language sets no catalogue.
 */
#include "win32_messages.h"

#include "toolkit/platform/mo_catalogue.h"
#include "toolkit/platform/translation.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit::win32 {

void UseMessagesFor(LANGID ui_language, const WidgetSet& widgets) {
  if (PRIMARYLANGID(ui_language) != LANG_GERMAN) {
    UseMessageCatalogue(nullptr);
    return;
  }
  const std::optional<std::string_view> bytes = widgets.FindRawDataResource(kGermanMessagesResource);
  // A missing resource still installs a catalogue, an empty one.
  UseMoCatalogue(bytes ? MoCatalogue(*bytes) : MoCatalogue());
}

}  // namespace toolkit::win32
