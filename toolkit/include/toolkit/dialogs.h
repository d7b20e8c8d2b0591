// The modal notice.
#pragma once

#include <string>

namespace toolkit {

// Shows `text` with one OK button and the application title; returns after the
// player dismissed it.
void ShowMessage(const std::string& text);

}  // namespace toolkit
