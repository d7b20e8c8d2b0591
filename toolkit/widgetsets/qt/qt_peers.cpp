#include "qt_peers.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

namespace toolkit::qt {

QString LiteralCaption(const std::string& text) { return QString::fromStdString(text).replace("&", "&&"); }

void ApplyCommon(QWidget& widget, const TControl& control, Change change) {
  switch (change) {
    case Change::Bounds: {
      const TRect& r = control.BoundsRect();
      // Positions count from the parent's client area.
      const TPoint origin = control.Parent() != nullptr ? control.Parent()->ClientOrigin() : TPoint{0, 0};
      widget.setGeometry(r.left + origin.x, r.top + origin.y, r.width, r.height);
      break;
    }
    case Change::Visible:
      widget.setVisible(control.Visible());
      break;
    case Change::Enabled:
      widget.setEnabled(control.Enabled());
      break;
    default:
      break;
  }
}

namespace {

void ApplyAll(QWidget& widget, const TControl& control) {
  for (Change change : {Change::Bounds, Change::Enabled, Change::Visible}) ApplyCommon(widget, control, change);
}

}  // namespace

FormWindow::FormWindow(TForm& form) : form_(form) {}

QAccessibleInterface* AccessibleFormWindow(const QString& /*class_name*/, QObject* object) {
  auto* window = dynamic_cast<FormWindow*>(object);
  return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The core decides: it hides the window or ends the program.
  event->ignore();
  form_.CloseRequested();
}

QtFormPeer::QtFormPeer(TForm& form) : form_(form), window_(std::make_unique<FormWindow>(form)) {
  window_->setWindowTitle(QString::fromStdString(form.Caption()));
  // The stored position is the frame's; the stored size is the client area's.
  window_->move(form.Left(), form.Top());
  window_->resize(form.ClientWidth(), form.ClientHeight());
  window_->setEnabled(form.Enabled());
}

QtFormPeer::~QtFormPeer() = default;

void QtFormPeer::Update(Change change) {
  switch (change) {
    case Change::Bounds:
      window_->move(form_.Left(), form_.Top());
      window_->resize(form_.ClientWidth(), form_.ClientHeight());
      break;
    case Change::Caption:
      window_->setWindowTitle(QString::fromStdString(form_.Caption()));
      break;
    case Change::Visible:
      if (form_.Visible()) ApplyTabOrder();
      window_->setVisible(form_.Visible());
      break;
    case Change::Enabled:
      window_->setEnabled(form_.Enabled());
      break;
    case Change::TabOrder:
      ApplyTabOrder();
      break;
    default:
      break;
  }
}

void QtFormPeer::BringToFront() {
  window_->raise();
  window_->activateWindow();
}

void QtFormPeer::ApplyTabOrder() {
  QWidget* previous = nullptr;
  for (TControl* control : form_.TabOrderList()) {
    auto* peer = dynamic_cast<QtPeer*>(control->Peer());
    if (peer == nullptr) continue;
    QWidget* widget = peer->Widget();
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void FormButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    animateClick();
    return;
  }
  QPushButton::keyPressEvent(event);
}

QtButtonPeer::QtButtonPeer(TButton& button, QWidget& parent)
    : button_(button), widget_(new FormButton(LiteralCaption(button.Caption()), &parent)) {
  widget_->setAutoDefault(false);
  QObject::connect(widget_, &QPushButton::clicked, [&button] { button.Click(); });
  ApplyAll(*widget_, button);
}

void QtButtonPeer::Update(Change change) {
  if (change == Change::Caption) widget_->setText(LiteralCaption(button_.Caption()));
  ApplyCommon(*widget_, button_, change);
}

QtLabelPeer::QtLabelPeer(TLabel& label, QWidget& parent) : label_(label), widget_(new QLabel(&parent)) {
  widget_->setTextFormat(Qt::PlainText);
  widget_->setText(QString::fromStdString(label.Caption()));
  ApplyAll(*widget_, label);
}

void QtLabelPeer::Update(Change change) {
  if (change == Change::Caption) widget_->setText(QString::fromStdString(label_.Caption()));
  ApplyCommon(*widget_, label_, change);
}

QtRadioGroupPeer::QtRadioGroupPeer(TRadioGroup& group, QWidget& parent)
    : group_(group), widget_(new QGroupBox(LiteralCaption(group.Caption()), &parent)) {
  ApplyAll(*widget_, group);
  RebuildItems();
}

void QtRadioGroupPeer::Update(Change change) {
  switch (change) {
    case Change::Caption:
      widget_->setTitle(LiteralCaption(group_.Caption()));
      break;
    case Change::Items:
      RebuildItems();
      break;
    case Change::ItemIndex:
      ShowItemIndex();
      break;
    case Change::Bounds:
      ApplyCommon(*widget_, group_, change);
      PlaceItems();
      break;
    default:
      ApplyCommon(*widget_, group_, change);
      break;
  }
}

void QtRadioGroupPeer::RebuildItems() {
  for (QRadioButton* button : buttons_) delete button;
  buttons_.clear();
  const auto& items = group_.Items();
  for (int index = 0; index < static_cast<int>(items.size()); ++index) {
    auto* button = new QRadioButton(LiteralCaption(items[index]), widget_);
    QObject::connect(button, &QRadioButton::toggled, [this, index](bool checked) {
      if (checked && !updating_) group_.ChooseItem(index);
    });
    button->show();
    buttons_.push_back(button);
  }
  PlaceItems();
  ShowItemIndex();
}

void QtRadioGroupPeer::PlaceItems() {
  const TPoint origin = group_.ClientOrigin();
  const std::vector<TRect> places = group_.ItemBounds();
  for (std::size_t i = 0; i < buttons_.size() && i < places.size(); ++i) {
    buttons_[i]->setGeometry(origin.x + places[i].left, origin.y + places[i].top, places[i].width, places[i].height);
  }
}

void QtRadioGroupPeer::ShowItemIndex() {
  updating_ = true;
  const int chosen = group_.ItemIndex();
  for (int index = 0; index < static_cast<int>(buttons_.size()); ++index) {
    QRadioButton* button = buttons_[index];
    // Exclusive buttons cannot all be cleared while exclusive.
    button->setAutoExclusive(false);
    button->setChecked(index == chosen);
    button->setAutoExclusive(true);
  }
  updating_ = false;
}

}  // namespace toolkit::qt
