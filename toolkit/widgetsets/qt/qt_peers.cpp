#include "qt_peers.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

#include "qt_screen_placement.h"

namespace toolkit::qt {

void PlaceWidget(QWidget& widget, const TControl& control, const TRect& r) {
  const TPoint origin = control.Parent() != nullptr ? control.Parent()->ClientOrigin() : TPoint{0, 0};
  widget.setGeometry(r.left + origin.x, r.top + origin.y, r.width, r.height);
}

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

void FormWindow::NativeWindowDestroyed() {
  // Hidden first: Qt shows a window again only if it knows it was hidden.
  hide();
  destroy(true, false);
  form_.CloseRequested();
}

QtFormPeer::QtFormPeer(PeerMap<QtPeer>& peers, TForm& form)
    : QtPeer(peers, form), peers_(peers), form_(form), window_(std::make_unique<FormWindow>(form)) {
  SetCaption(form.Caption());
  SetBounds(form.BoundsRect());
  SetEnabled(form.Enabled());
}

QtFormPeer::~QtFormPeer() = default;

// The stored position is the frame's; the stored size is the client area's.
void QtFormPeer::SetBounds(const TRect& bounds) {
  window_->resize(bounds.width, bounds.height);
  PlaceOnScreen();
}

void QtFormPeer::PlaceOnScreen() {
  // The frame is known once the window system has drawn one; until then
  // (the first showing) only the client area counts.
  const QWindow* native = window_->windowHandle();
  const QMargins frame = native != nullptr ? native->frameMargins() : QMargins();
  const QRect stored(form_.Left(), form_.Top(), form_.ClientWidth() + frame.left() + frame.right(),
                     form_.ClientHeight() + frame.top() + frame.bottom());
  const QRect area = AvailableAreaFor(stored);
  window_->move(area.isEmpty() ? stored.topLeft() : KeptInArea(stored, area));
}

void QtFormPeer::SetCaption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }

void QtFormPeer::SetVisible(bool visible) {
  if (visible) {
    ApplyTabOrder();
    // The native window made now, before it is shown, tells its frame where
    // the platform knows it in advance; and the screen may have changed.
    window_->winId();
    PlaceOnScreen();
  }
  window_->setVisible(visible);
}

void QtFormPeer::SetEnabled(bool enabled) { window_->setEnabled(enabled); }

void QtFormPeer::BringToFront() {
  window_->raise();
  window_->activateWindow();
}

void QtFormPeer::ApplyTabOrder() {
  QWidget* previous = nullptr;
  for (TControl* control : form_.TabOrderList()) {
    QtPeer* peer = peers_.Find(*control);
    if (peer == nullptr) continue;
    QWidget* widget = peer->Widget();
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void FormButton::keyPressEvent(QKeyEvent* event) {
  // At once: the handler's notice then opens before the next key is read.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

namespace {

// Qt's own accessible button presses with an animated click that lands
// 100 ms later. The click is queued instead: the accessibility bus waits
// for the action's answer, which must not wait for the notice the click
// opens; queued, it still comes before any key typed after it.
class AccessibleButton : public QAccessibleWidget {
 public:
  explicit AccessibleButton(FormButton& button) : QAccessibleWidget(&button, QAccessible::Button), button_(button) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return QString(button_.text()).replace("&&", "&");
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button_.isDown();
    return state;
  }
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (button_.isEnabled()) QMetaObject::invokeMethod(&button_, &QAbstractButton::click, Qt::QueuedConnection);
  }

 private:
  FormButton& button_;
};

}  // namespace

QAccessibleInterface* AccessibleFormButton(const QString& /*class_name*/, QObject* object) {
  auto* button = dynamic_cast<FormButton*>(object);
  return button != nullptr ? new AccessibleButton(*button) : nullptr;
}

QtButtonPeer::QtButtonPeer(PeerMap<QtPeer>& peers, TButton& button, QWidget& parent)
    : QtButtonPeer(peers, button, new FormButton(QString::fromStdString(button.Caption()), &parent)) {}

QtButtonPeer::QtButtonPeer(PeerMap<QtPeer>& peers, TButton& button, FormButton* push_button)
    : QtChildPeer(peers, button, push_button), push_button_(push_button) {
  push_button_->setAutoDefault(false);
  QObject::connect(push_button_, &QPushButton::clicked, [&button] { button.Click(); });
}

void QtButtonPeer::SetCaption(const std::string& caption) { push_button_->setText(QString::fromStdString(caption)); }

QtLabelPeer::QtLabelPeer(PeerMap<QtPeer>& peers, TLabel& label, QWidget& parent)
    : QtLabelPeer(peers, label, new QLabel(&parent)) {}

QtLabelPeer::QtLabelPeer(PeerMap<QtPeer>& peers, TLabel& label, QLabel* text)
    : QtChildPeer(peers, label, text), text_(text), announcer_(new Announcer(*text)) {
  text_->setTextFormat(Qt::PlainText);
  SetCaption(label.Caption());
}

void QtLabelPeer::SetCaption(const std::string& caption) {
  text_->setText(QString::fromStdString(caption));
  announcer_->LabelChanged();
}

void QtLabelPeer::SetVisible(bool visible) {
  QtChildPeer::SetVisible(visible);
  announcer_->LabelChanged();
}

QtRadioGroupPeer::QtRadioGroupPeer(PeerMap<QtPeer>& peers, TRadioGroup& group, QWidget& parent)
    : QtRadioGroupPeer(peers, group, new QGroupBox(QString::fromStdString(group.Caption()), &parent)) {}

QtRadioGroupPeer::QtRadioGroupPeer(PeerMap<QtPeer>& peers, TRadioGroup& group, QGroupBox* box)
    : QtChildPeer(peers, group, box), group_(group), box_(box) {
  SetItems(group.Items(), group.ItemIndex());
}

void QtRadioGroupPeer::SetBounds(const TRect& bounds) {
  QtChildPeer::SetBounds(bounds);
  LayoutChanged();
}

void QtRadioGroupPeer::SetCaption(const std::string& caption) { box_->setTitle(QString::fromStdString(caption)); }

void QtRadioGroupPeer::SetItems(const std::vector<std::string>& items, int item_index) {
  for (QRadioButton* button : buttons_) delete button;
  buttons_.clear();
  for (int index = 0; index < static_cast<int>(items.size()); ++index) {
    auto* button = new QRadioButton(QString::fromStdString(items[index]), box_);
    QObject::connect(button, &QRadioButton::toggled, [this, index](bool checked) {
      if (checked && !updating_) group_.ChooseItem(index);
    });
    button->show();
    buttons_.push_back(button);
  }
  LayoutChanged();
  SetItemIndex(item_index);
}

void QtRadioGroupPeer::LayoutChanged() {
  const TPoint origin = group_.ClientOrigin();
  const std::vector<TRect> places = group_.ItemBounds();
  for (std::size_t i = 0; i < buttons_.size() && i < places.size(); ++i) {
    buttons_[i]->setGeometry(origin.x + places[i].left, origin.y + places[i].top, places[i].width, places[i].height);
  }
}

void QtRadioGroupPeer::SetItemIndex(int chosen) {
  updating_ = true;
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
