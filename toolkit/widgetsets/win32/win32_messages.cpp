#include "win32_messages.h"

#include "toolkit/mo_catalogue.h"
#include "toolkit/translation.h"
#include "toolkit/widgetset.h"

namespace toolkit::win32 {

namespace {

MoCatalogue& German() {
  static MoCatalogue catalogue;
  return catalogue;
}

const char* FindGerman(const char* english) { return German().Find(english); }

}  // namespace

void UseMessagesFor(LANGID ui_language, const WidgetSet& widgets) {
  if (PRIMARYLANGID(ui_language) != LANG_GERMAN) {
    UseMessageCatalogue(nullptr);
    return;
  }
  const std::optional<std::string_view> bytes = widgets.FindRawDataResource(kGermanMessagesResource);
  German() = bytes ? MoCatalogue(*bytes) : MoCatalogue();
  UseMessageCatalogue(FindGerman);
}

}  // namespace toolkit::win32
