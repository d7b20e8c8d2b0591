// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// Making and releasing the one application object, which a program never
// does itself: the core makes it when the toolkit starts and releases it
// at exit or when the program ends (program_end.h).
#pragma once

#include <memory>

#include "toolkit/forms.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {

// Replaces the application object with a fresh one that will use the given
// widget set (tests start each case from a clean application this way).
void ResetApplication(std::unique_ptr<WidgetSet> widget_set);

// Releases the application object and with it every window.
void FinalizeApplication();

}  // namespace toolkit
