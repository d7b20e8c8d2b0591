/*
 * Keeps a table of raw data resources registered by name; lookups try it first, then the widget
 * set if the application has one. Only views are kept, so registered bytes must outlive every
 * lookup.
 */
#include "toolkit/platform/resources.h"

#include <map>
#include <string>

#include "toolkit/forms.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {

namespace {
std::map<std::string, std::string_view, std::less<>>& Table() {
  static std::map<std::string, std::string_view, std::less<>> table;
  return table;
}
}  // namespace

// Registering a name again replaces its data.
void RegisterRawDataResource(std::string_view name, std::string_view data) { Table()[std::string(name)] = data; }

std::optional<std::string_view> FindRawDataResource(std::string_view name) {
  if (auto found = Table().find(name); found != Table().end()) return found->second;
  if (Application != nullptr && Application->HasWidgetSet()) return Application->Widgets().FindRawDataResource(name);
  return std::nullopt;
}

}  // namespace toolkit
