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

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace toolkit::qt {

// Every Qt peer has one widget that stands for its control (and holds the
// widgets of the control's children).
class QtPeer {
 public:
  virtual ~QtPeer() = default;
  virtual QWidget* Widget() = 0;
};

// The top-level window: a close through the frame is a request to the core.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm& form);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm& form_;
};

class QtFormPeer : public FormPeer, public QtPeer {
 public:
  explicit QtFormPeer(TForm& form);
  ~QtFormPeer() override;
  void Update(Change change) override;
  void BringToFront() override;
  QWidget* Widget() override { return window_.get(); }

 private:
  void ApplyTabOrder();

  TForm& form_;
  std::unique_ptr<FormWindow> window_;
};

// A push button that also answers Enter, as buttons do in dialogs.
class FormButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class QtButtonPeer : public ControlPeer, public QtPeer {
 public:
  QtButtonPeer(TButton& button, QWidget& parent);
  void Update(Change change) override;
  QWidget* Widget() override { return widget_; }

 private:
  TButton& button_;
  FormButton* widget_;  // owned by the window
};

class QtLabelPeer : public ControlPeer, public QtPeer {
 public:
  QtLabelPeer(TLabel& label, QWidget& parent);
  void Update(Change change) override;
  QWidget* Widget() override { return widget_; }

 private:
  TLabel& label_;
  QLabel* widget_;  // owned by the window
};

class QtRadioGroupPeer : public ControlPeer, public QtPeer {
 public:
  QtRadioGroupPeer(TRadioGroup& group, QWidget& parent);
  void Update(Change change) override;
  QWidget* Widget() override { return widget_; }

 private:
  void RebuildItems();
  void PlaceItems();
  void ShowItemIndex();

  TRadioGroup& group_;
  QGroupBox* widget_;                  // owned by the window
  std::vector<QRadioButton*> buttons_;  // owned by the group box
  bool updating_ = false;
};

// Makes screen readers present a program window as a window (Qt would offer
// a plain QWidget as a client area); install once per application.
QAccessibleInterface* AccessibleFormWindow(const QString& class_name, QObject* object);

// Qt treats '&' in captions as a shortcut mark; the program's texts are literal.
QString LiteralCaption(const std::string& text);

// Applies the core's visible, enabled and geometry state to a child widget.
void ApplyCommon(QWidget& widget, const TControl& control, Change change);

}  // namespace toolkit::qt
