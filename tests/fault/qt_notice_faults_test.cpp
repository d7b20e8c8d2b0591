// The Qt front end (offscreen) with a notice open: clicks queued behind the
// one that opened it run no second handler and skip no window, and SIGTERM or
// SIGINT ends the program at once, by the convention for that signal.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "background_process.h"
#include "project1.h"
#include "qt_player.h"
#include "qt_widgetset.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

namespace {

bool NoticeOpen() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }

void PostClick(QWidget& target) {
  const QPointF centre = QRectF(target.rect()).center();
  const QPointF global = target.mapToGlobal(centre);
  QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

// Answers every notice that opens with OK and records it, so that a second
// notice (a handler run twice) shows up as a failure rather than a hang.
class NoticeAnswerer : public QObject {
 public:
  NoticeAnswerer() {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      texts.push_back(box->text().toStdString());
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll_.start(5);
  }
  std::vector<std::string> texts;

 private:
  QTimer poll_;
};

// Counts the button releases that reach `target` while a notice is open or
// opening (the notice takes up the input queued before it ahead of showing).
class ReleasesDuringNotice : public QObject {
 public:
  explicit ReleasesDuringNotice(QObject& target) : target_(target) { qApp->installEventFilter(this); }
  ~ReleasesDuringNotice() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &target_ && event->type() == QEvent::MouseButtonRelease && toolkit::Application->ModalNoticeOpen()) {
      ++count;
    }
    return false;
  }

 private:
  QObject& target_;
};

class QtNoticeFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit::ResetApplication(toolkit::qt::CreateWidgetSet());
    Unit1::ZAEHLER = 0;
  }
  void TearDown() override { toolkit::ResetApplication(nullptr); }

  std::vector<std::string> notices;
};

TEST_F(QtNoticeFaults, ADoubleClickOnTheButtonRunsOneHandlerAndSkipsNoWindow) {
  int second_click_during_notice = 0;
  QTimer::singleShot(0, [&] {
    QWidget* first = qt_player::VisibleWindow("Form1");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    qt_player::ClickOnText(*qt_player::Answer(*first, "eine Augenerkrankung"));
    QWidget* button = qt_player::ButtonNamed(*first, "Button1");
    ASSERT_NE(button, nullptr);
    ReleasesDuringNotice watcher(*button);
    NoticeAnswerer answerer;
    // Both clicks wait in the queue: the first opens the notice, whose own
    // event loop then meets the second.
    PostClick(*button);
    PostClick(*button);
    EXPECT_TRUE(QTest::qWaitFor([] { return qt_player::VisibleWindow("Form2") != nullptr; }, 5000));
    QTest::qWait(50);
    second_click_during_notice = watcher.count;
    notices = answerer.texts;
    EXPECT_EQ(qt_player::VisibleWindowTitles(), std::vector<std::string>{"Form2"});
    toolkit::Application->Terminate();
  });
  project1::Main();

  EXPECT_GE(second_click_during_notice, 1) << "the second click never met the open notice";
  EXPECT_EQ(notices, std::vector<std::string>{"Korrekt"}) << "a second handler ran";
  EXPECT_EQ(Unit1::ZAEHLER, 1);
  EXPECT_TRUE(Unit2::Form2->Visible());
  EXPECT_FALSE(Unit3::Form3->Visible());
}

// Runs the program in a child process until its first notice is open, and
// reports on `ready` once it is.
[[noreturn]] void PlayUntilTheNoticeIsOpen(int ready) {
  toolkit::ResetApplication(toolkit::qt::CreateWidgetSet());
  auto* watch = new QTimer(qApp);
  watch->setInterval(5);
  QObject::connect(watch, &QTimer::timeout, [watch, ready] {
    if (!NoticeOpen()) return;
    watch->stop();
    const char byte = 1;
    [[maybe_unused]] const auto written = write(ready, &byte, 1);
  });
  QTimer::singleShot(0, [watch] {
    watch->start();
    if (QWidget* first = qt_player::VisibleWindow("Form1")) {
      QTest::mouseClick(qt_player::ButtonNamed(*first, "Button1"), Qt::LeftButton);
    }
  });
  project1::Main();
  std::_Exit(0);
}

bool WaitForByte(int fd, int milliseconds) {
  pollfd watched{fd, POLLIN, 0};
  char byte = 0;
  return poll(&watched, 1, milliseconds) == 1 && read(fd, &byte, 1) == 1;
}

// Processes whose parent is this one.
std::vector<int> ChildrenLeft() {
  std::vector<int> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto after_name = line.rfind(')');
    if (after_name == std::string::npos) continue;
    std::istringstream fields(line.substr(after_name + 1));
    std::string state;
    int parent = 0;
    fields >> state >> parent;
    if (parent == getpid()) children.push_back(std::stoi(name));
  }
  return children;
}

class QtSignalDuringNotice : public ::testing::TestWithParam<int> {};

TEST_P(QtSignalDuringNotice, EndsTheProgramAtOnceByTheSignalsConvention) {
  const int signal_number = GetParam();
  // Anything the program leaves behind becomes this process's child.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  e2e::BackgroundProcess program;
  ASSERT_TRUE(program.Fork([&ready] {
    close(ready[0]);
    PlayUntilTheNoticeIsOpen(ready[1]);
  }));
  close(ready[1]);
  const bool notice_open = WaitForByte(ready[0], 20000);
  close(ready[0]);
  if (notice_open) program.Signal(signal_number);
  const std::optional<int> status = program.WaitForExit(10);
  program.Stop();
  ASSERT_TRUE(notice_open) << "the notice never opened";
  ASSERT_TRUE(status.has_value()) << "the program was still running 10 s after the signal";
  // The status a shell reports: 128 + the signal's number, whether the signal
  // itself ended the program or it exited with that status.
  EXPECT_EQ(*status, 128 + signal_number);
  EXPECT_EQ(ChildrenLeft(), std::vector<int>{}) << "processes left running";
}

INSTANTIATE_TEST_SUITE_P(Endings, QtSignalDuringNotice, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Term" : "Interrupt"; });

}  // namespace
