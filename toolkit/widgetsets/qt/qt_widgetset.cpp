#include "qt_widgetset.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <string>
#include <utility>
#include <vector>

#include "qt_announcer.h"
#include "qt_destroyed_windows.h"
#include "qt_display_guard.h"
#include "qt_notice.h"
#include "qt_notice_box.h"
#include "qt_peers.h"
#include "qt_program_icon.h"
#include "toolkit/platform/running_program.h"
#include "toolkit/platform/translation.h"

namespace toolkit::qt {

namespace {

class QtWidgetSet : public WidgetSet {
 public:
  // Qt wants a program name before it can tell the running file itself.
  QtWidgetSet(std::vector<std::string> qt_arguments, const std::string& desktop_file_id)
      : program_name_(RunningProgramPath()),
        arguments_(std::move(qt_arguments)),
        argv_(ArgumentPointers(program_name_, arguments_)),
        argc_(static_cast<int>(argv_.size()) - 1),
        app_(argc_, argv_.data()) {
    display_guard_.Started();
    NameWindowsAfter(desktop_file_id);
    // The core decides when the program ends (the main window or the last
    // visible window closed), not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(AccessibleFormWindow);
    QAccessible::installFactory(AccessibleFormButton);
    QAccessible::installFactory(AccessibleAnnouncement);
    UseProgramIcon();
    UseQtsOwnWords();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) app_.installNativeEventFilter(&destroyed_windows_);
  }

  std::string ExecutablePath() const override { return QCoreApplication::applicationFilePath().toStdString(); }

  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override { return std::make_unique<QtFormPeer>(peers_, form); }

  std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& button, ControlPeer& /*parent*/) override {
    return std::make_unique<QtButtonPeer>(peers_, button, ParentWidget(button));
  }

  std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& label, ControlPeer& /*parent*/) override {
    return std::make_unique<QtLabelPeer>(peers_, label, ParentWidget(label));
  }

  std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& /*parent*/) override {
    return std::make_unique<QtRadioGroupPeer>(peers_, group, ParentWidget(group));
  }

  void RunLoop() override {
    RunEventLoop([] { return QApplication::exec(); });
  }

  void Quit() override { QCoreApplication::exit(0); }

  void ShowMessage(const TForm* owner, std::string_view title, std::string_view text) override {
    // A child of its window's widget: transient for it (WM_TRANSIENT_FOR on
    // X11, the parent toplevel on Wayland), so the window system keeps it
    // over that window and activating the window activates the notice.
    NoticeBox box(ToQString(title), ToQString(text), owner != nullptr ? peers_.Find(*owner)->Widget() : nullptr);
    RunNotice(box);
  }

  TSize MeasureText(std::string_view text) const override {
    const QFontMetrics metrics(QApplication::font());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
  }

  void ReportFatalError(std::string_view title, std::string_view message) override {
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    RunEventLoop([&box] { return box.exec(); });
  }

 private:
  // Qt's own words (in its message boxes, say) in the language of the
  // program's, where Qt's translations for it are installed.
  void UseQtsOwnWords() {
    const std::string language = MessageLanguage();
    if (language == "en") return;
    if (qt_words_.load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&qt_words_);
    }
  }

  // Wayland's app_id comes from the desktop file name; X11's WM_CLASS names
  // the instance after RESOURCE_NAME (unless the player set it, or gave Qt
  // -name) and keeps the program's name as its class, which the screen
  // reader also knows the program by. Qt reads both when it makes the first
  // window. It also ends the start-up notification (DESKTOP_STARTUP_ID,
  // XDG_ACTIVATION_TOKEN) itself when the first window shows and asks to be
  // active.
  static void NameWindowsAfter(const std::string& desktop_file_id) {
    if (desktop_file_id.empty()) return;
    setenv("RESOURCE_NAME", desktop_file_id.c_str(), 0);
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktop_file_id));
  }

  static QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

  // The core makes a child's peer after its parent's, so the parent's own
  // peer is there.
  QWidget& ParentWidget(const TControl& control) const { return *peers_.Find(*control.Parent())->Widget(); }

  // The C command line Qt reads, ending in a null pointer; Qt keeps pointing
  // into it for as long as it runs.
  static std::vector<char*> ArgumentPointers(std::string& program_name, std::vector<std::string>& arguments) {
    std::vector<char*> pointers{program_name.data()};
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  std::string program_name_;
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_;
  DisplayGuard display_guard_;
  QApplication app_;
  QTranslator qt_words_;
  DestroyedWindowWatch destroyed_windows_;
  PeerMap<QtPeer> peers_;
};

}  // namespace

std::unique_ptr<WidgetSet> CreateWidgetSet(std::vector<std::string> qt_arguments, const std::string& desktop_file_id) {
  return std::make_unique<QtWidgetSet>(std::move(qt_arguments), desktop_file_id);
}

}  // namespace toolkit::qt
