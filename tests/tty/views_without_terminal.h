// The terminal's views without a terminal: windows are laid out, and take
// keys and clicks, as in the program, but nothing runs a loop or reads input.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "terminal_views.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"

namespace toolkit::tty {

class ViewsWithoutTerminal : public TerminalViews {
 public:
  std::string ExecutablePath() const override { return "quiz"; }
  void RunLoop() override {}
  void Quit() override {}
  void ShowMessage(const TForm* /*owner*/, std::string_view /*title*/, std::string_view /*text*/) override {}

  // A fresh application on these views, initialised, with no window yet.
  static ViewsWithoutTerminal& StartApplication() {
    auto views = std::make_unique<ViewsWithoutTerminal>();
    ViewsWithoutTerminal& made = *views;
    ResetApplication(std::move(views));
    Application->Initialize();
    return made;
  }
};

}  // namespace toolkit::tty
