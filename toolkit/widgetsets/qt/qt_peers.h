// Native Qt widgets for the core's windows and controls.
#pragma once

#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "qt_announcer.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"
#include "toolkit/platform/peer_map.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit::qt {

// Every Qt peer has one widget that stands for its control (and holds the
// widgets of the control's children). The widget set finds it by its
// control in `peers`.
class QtPeer {
 public:
  QtPeer(PeerMap<QtPeer>& peers, const TControl& control) : entry_(peers, control, *this) {}
  virtual ~QtPeer() = default;
  virtual QWidget* Widget() = 0;

 private:
  PeerMap<QtPeer>::Entry entry_;
};

// The top-level window: a close through the frame is a request to the core.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm& form);

  // Another program destroyed the native window: Qt lets go of it (the next
  // show makes a new one), and the core hears a close request, as from the
  // frame.
  void NativeWindowDestroyed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm& form_;
};

class QtFormPeer : public FormPeer, public QtPeer {
 public:
  QtFormPeer(PeerMap<QtPeer>& peers, TForm& form);
  ~QtFormPeer() override;
  void SetBounds(const TRect& bounds) override;
  void SetCaption(const std::string& caption) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetTabOrder(int /*tab_order*/) override { ApplyTabOrder(); }
  void BringToFront() override;
  QWidget* Widget() override { return window_.get(); }

 private:
  void ApplyTabOrder();
  // Moves the window to its stored place, or as near as the screen allows.
  void PlaceOnScreen();

  PeerMap<QtPeer>& peers_;
  TForm& form_;
  std::unique_ptr<FormWindow> window_;
};

// What every control inside a window mirrors alike: its place, visibility
// and enabled state. `PeerKind` is the core's peer class for the control.
template <class PeerKind>
class QtChildPeer : public PeerKind, public QtPeer {
 public:
  void SetBounds(const TRect& bounds) override;
  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
  QWidget* Widget() override { return widget_; }

 protected:
  // `widget` belongs to its parent widget, and so to the window.
  QtChildPeer(PeerMap<QtPeer>& peers, const TControl& control, QWidget* widget)
      : QtPeer(peers, control), control_(control), widget_(widget) {
    SetBounds(control.BoundsRect());
    SetEnabled(control.Enabled());
    SetVisible(control.Visible());
  }

 private:
  const TControl& control_;
  QWidget* widget_;
};

// A push button that also answers Enter, as buttons do in dialogs. Every
// press (Enter, Space, a click, the accessibility action) clicks without
// Qt's 100 ms animation: keys typed during it would go to the button, not
// to the notice its click opens, and be lost.
class FormButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Buttons, group boxes and radio buttons take captions as they are: Qt reads
// `&` in them by the toolkit's own rule (toolkit/platform/access_key.h). A label's
// text is plain and shown as written.
class QtButtonPeer : public QtChildPeer<ButtonPeer> {
 public:
  QtButtonPeer(PeerMap<QtPeer>& peers, TButton& button, QWidget& parent);
  void SetCaption(const std::string& caption) override;

 private:
  QtButtonPeer(PeerMap<QtPeer>& peers, TButton& button, FormButton* widget);

  FormButton* push_button_;
};

// A label that appears or changes in a showing window is announced to
// screen readers.
class QtLabelPeer : public QtChildPeer<LabelPeer> {
 public:
  QtLabelPeer(PeerMap<QtPeer>& peers, TLabel& label, QWidget& parent);
  void SetCaption(const std::string& caption) override;
  void SetVisible(bool visible) override;

 private:
  QtLabelPeer(PeerMap<QtPeer>& peers, TLabel& label, QLabel* widget);

  QLabel* text_;
  Announcer* announcer_;  // owned by the label widget
};

class QtRadioGroupPeer : public QtChildPeer<RadioGroupPeer> {
 public:
  QtRadioGroupPeer(PeerMap<QtPeer>& peers, TRadioGroup& group, QWidget& parent);
  void SetBounds(const TRect& bounds) override;
  void SetCaption(const std::string& caption) override;
  void SetItems(const std::vector<std::string>& items, int item_index) override;
  void LayoutChanged() override;
  void SetItemIndex(int item_index) override;

 private:
  QtRadioGroupPeer(PeerMap<QtPeer>& peers, TRadioGroup& group, QGroupBox* widget);

  TRadioGroup& group_;
  QGroupBox* box_;
  std::vector<QRadioButton*> buttons_;  // owned by the group box
  bool updating_ = false;
};

// Makes screen readers present a program window as a window (Qt would offer
// a plain QWidget as a client area); install once per application.
QAccessibleInterface* AccessibleFormWindow(const QString& class_name, QObject* object);

// Makes the accessibility action press a program button the way a click
// does, not through Qt's delayed animated click; install once per application.
QAccessibleInterface* AccessibleFormButton(const QString& class_name, QObject* object);

// Puts a child widget of `control` at `bounds`; positions count from the
// parent's client area.
void PlaceWidget(QWidget& widget, const TControl& control, const TRect& bounds);

template <class PeerKind>
void QtChildPeer<PeerKind>::SetBounds(const TRect& bounds) {
  PlaceWidget(*widget_, control_, bounds);
}

}  // namespace toolkit::qt
