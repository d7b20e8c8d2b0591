#include "win32_messages.h"

#include "toolkit/mo_catalogue.h"
#include "toolkit/translation.h"
#include "toolkit/widgetset.h"

namespace toolkit::win32 {

void UseMessagesFor(LANGID ui_language, const WidgetSet& widgets) {
  if (PRIMARYLANGID(ui_language) != LANG_GERMAN) {
    UseMessageCatalogue(nullptr);
    return;
  }
  const std::optional<std::string_view> bytes = widgets.FindRawDataResource(kGermanMessagesResource);
  UseMoCatalogue(bytes ? MoCatalogue(*bytes) : MoCatalogue());
}

}  // namespace toolkit::win32
