/*
 * Shows a message to the player through the running application's notice.
 */
#include "toolkit/dialogs.h"

#include "toolkit/forms.h"

namespace toolkit {

void ShowMessage(const std::string& text) { Application->ShowNotice(text); }

}  // namespace toolkit
