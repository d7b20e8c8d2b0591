#include "qt_widgetset.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "qt_announcer.h"
#include "qt_display_guard.h"
#include "qt_peers.h"
#include "qt_program_icon.h"
#include "running_program.h"

namespace toolkit::qt {

namespace {

class QtWidgetSet : public WidgetSet {
 public:
  // Qt wants a program name before it can tell the running file itself.
  QtWidgetSet()
      : program_name_(RunningProgramPath()),
        argv_{program_name_.data(), nullptr},
        display_guard_(program_name_),
        app_(argc_, argv_) {
    display_guard_.Started();
    // The core decides when the program ends (the main window or the last
    // visible window closed), not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(AccessibleFormWindow);
    QAccessible::installFactory(AccessibleAnnouncement);
    UseProgramIcon();
  }

  std::string ExecutablePath() const override { return QCoreApplication::applicationFilePath().toStdString(); }

  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override { return std::make_unique<QtFormPeer>(form); }

  std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) override {
    return std::make_unique<QtButtonPeer>(button, ParentWidget(parent));
  }

  std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel& label, ControlPeer& parent) override {
    return std::make_unique<QtLabelPeer>(label, ParentWidget(parent));
  }

  std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) override {
    return std::make_unique<QtRadioGroupPeer>(group, ParentWidget(parent));
  }

  void RunLoop() override {
    const DisplayGuard::EventLoop running;
    QApplication::exec();
  }

  void Quit() override { QCoreApplication::exit(0); }

  void ShowMessage(std::string_view title, std::string_view text) override {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    const DisplayGuard::EventLoop running;
    box.exec();
  }

  TSize MeasureText(std::string_view text) const override {
    const QFontMetrics metrics(QApplication::font());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
  }

  void ReportFatalError(std::string_view title, std::string_view message) override {
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    WidgetSet::ReportFatalError(title, message);
  }

 private:
  static QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

  static QWidget& ParentWidget(ControlPeer& parent) { return *dynamic_cast<QtPeer&>(parent).Widget(); }

  std::string program_name_;
  int argc_ = 1;
  char* argv_[2];
  DisplayGuard display_guard_;
  QApplication app_;
};

}  // namespace

std::unique_ptr<WidgetSet> CreateWidgetSet() { return std::make_unique<QtWidgetSet>(); }

}  // namespace toolkit::qt
