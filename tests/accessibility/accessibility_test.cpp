// The quiz on the Qt front end as a screen reader user meets it: every
// window, question, answer, button, notice and the result read through Qt's
// accessibility interface, and the whole quiz played with the keyboard alone,
// with keys going wherever the keyboard focus is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "accessible_tree.h"
#include "project1.h"
#include "qt_widgetset.h"
#include "quiz_windows.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "unit1.h"

using accessible_tree::Node;

namespace {

using quiz_windows::kWindows;
using quiz_windows::QuestionWindow;

// What the player heard on the way through the quiz.
struct Heard {
  std::vector<Node> question_windows;  // as each window first appeared
  std::vector<Node> after_choosing;    // once the answer was chosen
  std::vector<Node> notices;
  Node result_view;
  bool running_at_result = false;
};

std::string ProgramTitle() { return QFileInfo(QCoreApplication::applicationFilePath()).baseName().toStdString(); }

std::string FocusedName() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return "";
  QAccessibleInterface* object = QAccessible::queryAccessibleInterface(focus);
  return object != nullptr ? object->text(QAccessible::Name).toStdString() : "";
}

// A key as the keyboard sends it: to the focused control, or to the active
// window when no control has the focus.
void Press(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  ASSERT_NE(target, nullptr) << "no window takes keys";
  QTest::keyClick(target, key);
}

// Waits for the next modal notice, lets the screen reader read it, and
// dismisses it with Return.
void HearAndDismissNextNotice(std::vector<Node>& notices) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, &notices] {
    // Keys reach the notice once the window system has made it the active window.
    QWidget* notice = QApplication::activeModalWidget();
    if (notice == nullptr || !notice->isVisible() || QApplication::activeWindow() != notice) return;
    poll->stop();
    poll->deleteLater();
    notices.push_back(accessible_tree::Read(*QAccessible::queryAccessibleInterface(notice)));
    Press(Qt::Key_Return);
  });
  poll->start();
}

class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit::ResetApplication(toolkit::qt::CreateWidgetSet());
    Unit1::ZAEHLER = 0;
  }
  void TearDown() override { toolkit::ResetApplication(nullptr); }

  // Plays the three questions with keys alone, choosing the answer at
  // `choices[i]` on the i-th window, and records what a screen reader reads.
  void PlayWithKeyboard(const std::vector<int>& choices) {
    QTimer::singleShot(0, [this, choices] {
      for (std::size_t i = 0; i < kWindows.size() && !HasFatalFailure(); ++i) PlayWindow(kWindows[i], choices[i]);
      if (QAccessibleInterface* result = accessible_tree::VisibleWindow("Form1")) {
        heard.result_view = accessible_tree::Read(*result);
      }
      heard.running_at_result = !toolkit::Application->Terminated();
      if (!toolkit::Application->Terminated()) toolkit::Application->Terminate();
    });
    project1::Main();
  }

  void PlayWindow(const QuestionWindow& expected, int choice) {
    const QString caption = QString::fromUtf8(expected.caption);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accessible_tree::VisibleWindow(caption) != nullptr; }, 5000))
        << expected.caption << " never appeared";
    // The window system hands the keyboard to a window a moment after it is shown.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return QApplication::activeWindow() != nullptr && QApplication::activeWindow()->windowTitle() == caption;
        },
        5000))
        << expected.caption << " appeared without taking the keyboard";
    QWidget* window = QApplication::activeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    heard.question_windows.push_back(accessible_tree::Read(*QAccessible::queryAccessibleInterface(window)));

    // Into the answers, the first one chosen, then down to the wanted one.
    if (QApplication::focusWidget() == nullptr) Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), expected.answers[0]) << "Tab does not lead to the first answer on " << expected.caption;
    Press(Qt::Key_Space);
    for (int step = 0; step < choice; ++step) Press(Qt::Key_Down);
    heard.after_choosing.push_back(accessible_tree::Read(*QAccessible::queryAccessibleInterface(window)));

    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "Button1") << "Tab does not lead from the answers to the button on " << expected.caption;
    HearAndDismissNextNotice(heard.notices);
    const std::size_t notices_before = heard.notices.size();
    Press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.notices.size() > notices_before; }, 5000))
        << "Space on the button brought no notice on " << expected.caption;
  }

  Heard heard;
};

// The names of the children of a node with a given role, in reading order.
std::vector<std::string> ChildNames(const Node& node, QAccessible::Role role) {
  std::vector<std::string> names;
  for (const Node& child : node.children) {
    if (child.role == role) names.push_back(child.name);
  }
  return names;
}

const Node* TheGroup(const Node& window) {
  const auto groups = accessible_tree::FindAll(window, QAccessible::Grouping);
  return groups.size() == 1 ? groups[0] : nullptr;
}

TEST_F(Accessibility, KeyboardAlonePlaysFromTheFirstQuestionToTheResult) {
  PlayWithKeyboard({0, 1, 1});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(heard.notices.size(), 3u);
  EXPECT_EQ(Unit1::ZAEHLER, 2);
  EXPECT_EQ(Unit1::Form1->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(Unit1::Form1->Label1->Caption(), "Sie haben 2 Punkte erreicht!");
  EXPECT_TRUE(heard.running_at_result) << "the result view stays open for the player to read";
}

TEST_F(Accessibility, EachQuestionWindowIsReadByCaptionQuestionAnswersAndButton) {
  PlayWithKeyboard({0, 0, 0});
  ASSERT_EQ(heard.question_windows.size(), kWindows.size());
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    SCOPED_TRACE(kWindows[i].caption);
    const Node& window = heard.question_windows[i];
    EXPECT_EQ(window.role, QAccessible::Window);
    EXPECT_EQ(window.name, kWindows[i].caption);
    const Node* group = TheGroup(window);
    ASSERT_NE(group, nullptr) << "one radio group per window";
    EXPECT_EQ(group->name, kWindows[i].question);
    // The answers belong to their question, in the order of the list.
    EXPECT_EQ(ChildNames(*group, QAccessible::RadioButton), quiz_windows::Answers(kWindows[i]));
    for (const Node& answer : group->children) {
      EXPECT_TRUE(answer.checkable) << answer.name;
      EXPECT_FALSE(answer.checked) << answer.name << " is chosen before the player chose";
    }
    EXPECT_EQ(accessible_tree::VisibleNames(window, QAccessible::PushButton), std::vector<std::string>{"Button1"});
    EXPECT_TRUE(accessible_tree::VisibleNames(window, QAccessible::StaticText).empty())
        << "no label is read while the question is open";
  }
}

TEST_F(Accessibility, TheChosenAnswerIsReadAsCheckedAndNoOther) {
  const std::vector<int> choices = {3, 2, 1};
  PlayWithKeyboard(choices);
  ASSERT_EQ(heard.after_choosing.size(), kWindows.size());
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    SCOPED_TRACE(kWindows[i].caption);
    const Node* group = TheGroup(heard.after_choosing[i]);
    ASSERT_NE(group, nullptr);
    std::vector<std::string> checked;
    for (const Node& answer : group->children) {
      if (answer.checked) checked.push_back(answer.name);
    }
    EXPECT_EQ(checked, std::vector<std::string>{kWindows[i].answers[choices[i]]});
  }
}

TEST_F(Accessibility, NoticesAreReadByTitleAndText) {
  PlayWithKeyboard({0, 2, 1});
  ASSERT_EQ(heard.notices.size(), 3u);
  const std::vector<std::string> texts = {"Korrekt", "Falsch", "Korrekt"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    const Node& notice = heard.notices[i];
    EXPECT_EQ(notice.role, QAccessible::AlertMessage) << "announced as an alert";
    EXPECT_EQ(notice.name, ProgramTitle());
    EXPECT_EQ(accessible_tree::VisibleNames(notice, QAccessible::StaticText), std::vector<std::string>{texts[i]});
    EXPECT_EQ(accessible_tree::VisibleNames(notice, QAccessible::PushButton), std::vector<std::string>{"OK"});
  }
}

TEST_F(Accessibility, TheResultViewReadsTheScoreAndNoButton) {
  PlayWithKeyboard({1, 1, 0});
  const Node& result = heard.result_view;
  EXPECT_EQ(result.name, "Form1");
  EXPECT_EQ(accessible_tree::VisibleNames(result, QAccessible::StaticText),
            std::vector<std::string>{"Sie haben 0 Punkte erreicht!"});
  EXPECT_TRUE(accessible_tree::VisibleNames(result, QAccessible::PushButton).empty());
  const Node* group = TheGroup(result);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name, "Was ist ein Glaukom?");
}

}  // namespace
