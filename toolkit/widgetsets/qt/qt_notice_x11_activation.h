// The notice asking an X11 window manager for the keyboard back when the
// player turns to a question window behind it.
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

class QWidget;

namespace toolkit::qt {

// While it lives, the keyboard handed to another of the program's windows
// (a click on it, the window switcher, a window manager's own rule) makes the
// program ask the window manager to activate the notice, as a task bar asks
// it: window managers that keep a window from taking the focus on its own
// (KWin's focus stealing prevention) refuse the request Qt sends for a
// blocked window, and grant this one. The request carries the time of the
// player's latest press or key, so it never wins against newer input.
// Elsewhere than on X it does nothing.
class X11NoticeActivation : public QAbstractNativeEventFilter {
 public:
  explicit X11NoticeActivation(const QWidget& notice);
  ~X11NoticeActivation() override;
  X11NoticeActivation(const X11NoticeActivation&) = delete;
  X11NoticeActivation& operator=(const X11NoticeActivation&) = delete;

  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

 private:
  void Activate(std::uint32_t time, std::uint32_t from) const;

  const QWidget& notice_;
};

}  // namespace toolkit::qt
