// The whole quiz on real Qt widgets (offscreen platform): real radio buttons,
// the real button and the real modal notices, read back from the widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include "project1.h"
#include "qt_player.h"
#include "qt_widgetset.h"
#include "quiz_windows.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "unit1.h"

using qt_player::Dismiss;
using qt_player::SeenNotice;

namespace {

class QtQuiz : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit::ResetApplication(toolkit::qt::CreateWidgetSet());
    // ZAEHLER is a global that survives from one test to the next, so it is reset to 0 here.
    Unit1::ZAEHLER = 0;
  }
  void TearDown() override { toolkit::ResetApplication(nullptr); }

  // Starts the program and runs `script` inside its event loop; the program
  // is ended afterwards if the script did not end it.
  void RunProgram(std::function<void()> script) {
    // A zero timeout fires only once project1::Main has entered its event loop, after the first
    // form is shown.
    QTimer::singleShot(0, [script] {
      script();
      // A failed ASSERT returns from the script early; terminating here still lets Main return
      // instead of hanging the test.
      if (!toolkit::Application->Terminated()) toolkit::Application->Terminate();
    });
    // Blocks until the application is terminated, so the expectations after RunProgram see the
    // final state.
    project1::Main();
  }

  // Chooses an answer by clicking it (none when `answer` is empty) and presses
  // Button1; the notice is answered the given way.
  void AnswerOn(const QString& window_title, const QString& answer, Dismiss how) {
    QWidget* window = qt_player::VisibleWindow(window_title);
    ASSERT_NE(window, nullptr) << window_title.toStdString() << " is not visible";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    if (!answer.isEmpty()) {
      QRadioButton* choice = qt_player::Answer(*window, answer);
      ASSERT_NE(choice, nullptr) << answer.toStdString();
      qt_player::ClickOnText(*choice);
      EXPECT_TRUE(choice->isChecked());
    }
    // Armed before the click because the click opens the modal notice, and only a timer that is
    // already running gets to fire while the notice is open.
    qt_player::AnswerNextNotice(notices, how);
    QWidget* button = qt_player::ButtonNamed(*window, "Button1");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  std::vector<SeenNotice> notices;
};

// baseName drops the folders and everything from the first dot, so the notices are expected to
// carry the bare program name.
std::string ProgramTitle() { return QFileInfo(QCoreApplication::applicationFilePath()).baseName().toStdString(); }

}  // namespace

TEST_F(QtQuiz, PlaysTheWholeQuizOnRealWidgets) {
  std::vector<std::vector<std::string>> visible_after_each_answer;
  RunProgram([&] {
    EXPECT_EQ(qt_player::VisibleWindowTitles(), std::vector<std::string>{"Form1"});
    AnswerOn("Form1", "eine Augenerkrankung", Dismiss::OkButton);
    visible_after_each_answer.push_back(qt_player::VisibleWindowTitles());
    AnswerOn("Form2", "ein Tier", Dismiss::EscapeKey);
    visible_after_each_answer.push_back(qt_player::VisibleWindowTitles());
    AnswerOn("Form3", "als Halbleiterbaustein", Dismiss::OkButton);
    visible_after_each_answer.push_back(qt_player::VisibleWindowTitles());

    QWidget* result = qt_player::VisibleWindow("Form1");
    ASSERT_NE(result, nullptr);
    // The result view hides Button1 and shows the label instead.
    EXPECT_FALSE(qt_player::ButtonNamed(*result, "Button1")->isVisible());
    auto labels = result->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels[0]->isVisible());
    EXPECT_EQ(labels[0]->text().toStdString(), "Sie haben 3 Punkte erreicht!");
    EXPECT_EQ(labels[0]->pos(), QPoint(341, 92));
    EXPECT_GE(labels[0]->width(), labels[0]->fontMetrics().horizontalAdvance(labels[0]->text()));
    // The answer chosen on Form1 is still checked when Form1 comes back as the result view.
    EXPECT_TRUE(qt_player::Answer(*result, "eine Augenerkrankung")->isChecked());

    // Closing the result view through its frame ends the program.
    result->close();
  });

  EXPECT_TRUE(toolkit::Application->Terminated());
  // Each answer hides the current window and shows the next one; after Form3, Form1 returns as the
  // result view.
  const std::vector<std::vector<std::string>> expected_visible{{"Form2"}, {"Form3"}, {"Form1"}};
  EXPECT_EQ(visible_after_each_answer, expected_visible);
  ASSERT_EQ(notices.size(), 3u);
  for (const SeenNotice& notice : notices) {
    EXPECT_EQ(notice.text, "Korrekt");
    EXPECT_EQ(notice.title, ProgramTitle());
    EXPECT_TRUE(notice.modal);
  }
  // Three correct answers, one point each.
  EXPECT_EQ(Unit1::ZAEHLER, 3);
}

TEST_F(QtQuiz, EveryWindowShowsItsStoredTextsAndGeometry) {
  RunProgram([&] {
    for (const quiz_windows::QuestionWindow& expected : quiz_windows::kWindows) {
      SCOPED_TRACE(expected.caption);
      const QString title = QString::fromUtf8(expected.caption);
      QWidget* window = qt_player::VisibleWindow(title);
      ASSERT_NE(window, nullptr);
      // The client area of the stored size; the frame at the stored place
      // where the screen (the offscreen platform's 800 x 600) has room for
      // it, otherwise moved wholly onto it.
      EXPECT_EQ(window->size(), QSize(expected.bounds.width, expected.bounds.height));
      const QRect screen = window->screen()->availableGeometry();
      const QRect frame = window->frameGeometry();
      EXPECT_TRUE(screen.contains(frame));
      const QPoint stored(expected.bounds.left, expected.bounds.top);
      // The exact place is checked only when the stored place fits on the screen; otherwise only
      // containment is checked.
      if (screen.contains(QRect(stored, frame.size()))) {
        EXPECT_EQ(frame.topLeft(), stored);
      }
      auto groups = window->findChildren<QGroupBox*>();
      ASSERT_EQ(groups.size(), 1);
      EXPECT_EQ(groups[0]->title().toStdString(), expected.question);
      EXPECT_EQ(qt_player::AnswerTexts(*window), quiz_windows::Answers(expected));
      for (QRadioButton* answer : window->findChildren<QRadioButton*>()) EXPECT_FALSE(answer->isChecked());
      EXPECT_NE(qt_player::ButtonNamed(*window, "Button1"), nullptr);
      // Nothing chosen: the button still works and the answer counts as wrong.
      AnswerOn(title, "", Dismiss::OkButton);
    }
  });
  ASSERT_EQ(notices.size(), 3u);
  // With no answer chosen, every window counts as wrong, so the score stays at 0.
  for (const SeenNotice& notice : notices) EXPECT_EQ(notice.text, "Falsch");
  EXPECT_EQ(Unit1::Form1->Label1->Caption(), "Sie haben 0 Punkte erreicht!");
}

TEST_F(QtQuiz, ClicksThatSlipPastTheOpenNoticeReachNoHandler) {
  RunProgram([&] {
    QWidget* first = qt_player::VisibleWindow("Form1");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    qt_player::ClickOnText(*qt_player::Answer(*first, "eine Augenerkrankung"));
    auto* button = static_cast<QPushButton*>(qt_player::ButtonNamed(*first, "Button1"));
    auto* other_answer = qt_player::Answer(*first, "ein Molek\xC3\xBCl");
    qt_player::AnswerNextNotice(notices, Dismiss::OkButton, [&] {
      // Straight to the widgets, past Qt's own modality.
      button->click();
      other_answer->click();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // The clicks made while the notice was open did not advance past Form2.
    EXPECT_EQ(qt_player::VisibleWindowTitles(), std::vector<std::string>{"Form2"});
    EXPECT_TRUE(qt_player::Answer(*first, "eine Augenerkrankung")->isChecked());
  });
  // ZAEHLER at 1 and ItemIndex at 0 show that neither the second button click nor the other
  // answer's click reached a handler.
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(Unit1::ZAEHLER, 1);
  EXPECT_EQ(Unit1::Form1->RadioGroup1->ItemIndex(), 0);
}

TEST_F(QtQuiz, KeyboardAloneChoosesAndConfirms) {
  RunProgram([&] {
    QWidget* window = qt_player::VisibleWindow("Form1");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    auto* first_answer = qt_player::Answer(*window, "eine Augenerkrankung");
    first_answer->setFocus();
    // Space checks the focused radio button.
    QTest::keyClick(first_answer, Qt::Key_Space);
    EXPECT_TRUE(first_answer->isChecked());
    QTest::keyClick(first_answer, Qt::Key_Down);
    EXPECT_TRUE(qt_player::Answer(*window, "ein Fahrzeug")->isChecked()) << "arrows move among the answers";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* button = qt_player::ButtonNamed(*window, "Button1");
    EXPECT_EQ(QApplication::focusWidget(), button) << "Tab goes from the answers to the button";
    qt_player::AnswerNextNotice(notices, Dismiss::EscapeKey);
    QTest::keyClick(button, Qt::Key_Return);
    // Enter presses the button visibly, so the click lands a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notices.empty(); }, 5000));
  });
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, "Falsch");
  // ItemIndex 1 is the answer reached with the Down arrow; it is judged wrong, so the notice reads
  // "Falsch".
  EXPECT_EQ(Unit1::Form1->RadioGroup1->ItemIndex(), 1);
}

TEST_F(QtQuiz, EveryWindowShowsTheProgramIcon) {
  RunProgram([&] {
    QWidget* window = qt_player::VisibleWindow("Form1");
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(QApplication::windowIcon().isNull()) << "the program's icon is not the application's";
    // Equal cache keys mean that the window shares the application's icon data, not merely a
    // lookalike.
    EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  });
}

TEST_F(QtQuiz, ClosingTheFirstWindowEndsTheProgramAtOnce) {
  RunProgram([&] { qt_player::VisibleWindow("Form1")->close(); });
  EXPECT_TRUE(toolkit::Application->Terminated());
  EXPECT_TRUE(notices.empty());
  // No answer was given, so the counter remains at 0 and no notice appeared.
  EXPECT_EQ(Unit1::ZAEHLER, 0);
}
