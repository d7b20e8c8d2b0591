/*
 * Gives the pure virtual ReportFatalError a body, passing title and message unchanged to
 * WriteFatalError.
 */
#include "toolkit/widgetset.h"

#include "toolkit/fatal_error.h"

namespace toolkit {

void WidgetSet::ReportFatalError(std::string_view title, std::string_view message) { WriteFatalError(title, message); }

}  // namespace toolkit
