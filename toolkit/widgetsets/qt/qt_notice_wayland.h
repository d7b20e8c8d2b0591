// What the notice tells a Wayland compositor about itself, on Qt's own
// connection: that it is a modal dialog of its question window (so that the
// compositor places it over that window, as it places its desktop's own
// dialogs, and focuses it when the window is clicked), and, when the player
// has turned to a question window, that it asks for the keyboard back on
// behalf of that input.
#pragma once

#include <memory>

class QWidget;
class QWindow;

namespace toolkit::qt {

class WaylandNotice {
 public:
  // Right after the notice is shown and before the event loop runs again,
  // so the compositor hears of it before it first places the notice. Off
  // Wayland it does nothing; each extension the compositor lacks is skipped.
  explicit WaylandNotice(QWidget& notice);
  ~WaylandNotice();
  WaylandNotice(const WaylandNotice&) = delete;
  WaylandNotice& operator=(const WaylandNotice&) = delete;

  // Whether the compositor takes requests to activate a window.
  bool CanActivate() const;
  // Asks the compositor to give the notice the keyboard, with a token made
  // from the player's latest input into `from` (the window clicked or given
  // the keyboard): compositors grant that to the window in use only.
  void Activate(QWindow& from);

  struct Connection;
  struct FirstFrameWatch;

 private:
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<FirstFrameWatch> first_frame_;
};

}  // namespace toolkit::qt
