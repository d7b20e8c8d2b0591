// Which front end the Linux program starts with: Qt where a display answers,
// the terminal otherwise. QUIZ_FRONTEND=qt or QUIZ_FRONTEND=tty forces one.
#pragma once

#include <optional>
#include <string>

namespace toolkit::desktop {

enum class FrontEnd { Qt, Terminal };

struct FrontEndChoice {
  std::optional<FrontEnd> front_end;
  // When there is none: what is missing, in one line for the player.
  std::string problem;
  // Qt's platform plugin, when only a Wayland compositor answers: Qt would
  // otherwise try X and end the process.
  std::string qt_platform;
};

// `with_qt`: whether this program carries the Qt front end.
FrontEndChoice ChooseFrontEnd(bool with_qt);

}  // namespace toolkit::desktop
