// The notice's box: a message box with one OK button, at least as wide as
// its title needs. (A fixed box transient for its window is offered no
// maximise or minimise by mutter and KWin as it is; openbox draws both on
// every dialog, whatever its hints ask, and maximises none of fixed size.)
#pragma once

#include <QMessageBox>

namespace toolkit::qt {

class NoticeBox : public QMessageBox {
 public:
  NoticeBox(const QString& title, const QString& text, QWidget* parent);

 protected:
  // A message box sizes itself to its text when it shows, with room for a
  // title only as wide as the text's font sets it and a few pixels beside:
  // under a window manager that draws a bold title, an icon and its buttons
  // beside it, a short text leaves no room for the title at all.
  void showEvent(QShowEvent* event) override;
};

}  // namespace toolkit::qt
