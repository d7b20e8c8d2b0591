#include "toolkit/widgetset.h"

#include <cstdio>

namespace toolkit {

void WriteFatalError(std::string_view title, std::string_view message) {
  std::fprintf(stderr, "%.*s: error: %.*s\n", static_cast<int>(title.size()), title.data(),
               static_cast<int>(message.size()), message.data());
}

void WidgetSet::ReportFatalError(std::string_view title, std::string_view message) { WriteFatalError(title, message); }

}  // namespace toolkit
