// A window as the page's HTML, written at build time: the elements, places
// and texts that page/widgets.js gives the program's live window, so that
// the browser paints the first window before any script runs. The program
// takes it over when it starts (page/start.js).
#pragma once

#include <string>

#include "toolkit/forms.h"

namespace toolkit::web {

// Only what shows: hidden controls are made by the program itself.
std::string FormMarkup(const TForm& form);

}  // namespace toolkit::web
