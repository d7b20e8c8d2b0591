// `&` in captions on live Qt widgets (offscreen platform): buttons, the group
// box and the answers show a caption as the toolkit's rule says, which screen
// readers hear, and take its access key.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QRadioButton>
#include <string>

#include "access_key_cases.h"
#include "shown_first_window.h"
#include "toolkit/extctrls.h"
#include "toolkit/platform/application.h"
#include "toolkit/stdctrls.h"

namespace {

// Runs once per entry of kAccessKeyCases; ShownFirstWindow supplies the first form on screen and
// WidgetOf.
class QtAccessKeys : public ::testing::TestWithParam<AccessKeyCase>, public ShownFirstWindow {
 protected:
  void SetUp() override { ShowFirstWindow(); }
  void TearDown() override { toolkit::ResetApplication(nullptr); }

  static QString Shown(QWidget& widget) {
    // The accessible Name is what a screen reader speaks, so it must be the caption without its
    // `&` markers.
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
  }

  static QKeySequence Key(char32_t key) {
    // A key of 0 means the case has no access key; mnemonic returns an empty sequence for such
    // text.
    if (key == 0) return {};
    // mnemonic reports Alt plus the upper-case letter, so the key is uppercased before it is
    // compared.
    return QKeySequence(
        QKeyCombination(Qt::ALT, static_cast<Qt::Key>(QString::fromUcs4(&key, 1).toUpper().at(0).unicode())));
  }
};

TEST_P(QtAccessKeys, ButtonsGroupsAndAnswersShowTheCaptionAndTakeItsKey) {
  const AccessKeyCase& given = GetParam();
  const QString shown = QString::fromStdString(given.shown);
  Unit1::Form1->Button1->SetCaption(given.caption);
  Unit1::Form1->RadioGroup1->SetCaption(given.caption);
  // The caption is also used as the first answer, so the radio buttons in the box are checked
  // against the same rule.
  Unit1::Form1->RadioGroup1->SetItems({given.caption, "zwei"});

  auto& button = dynamic_cast<QAbstractButton&>(WidgetOf(*Unit1::Form1->Button1));
  auto& box = dynamic_cast<QGroupBox&>(WidgetOf(*Unit1::Form1->RadioGroup1));
  // value(0) gives nullptr when the box has no radio button, which the assert catches before any
  // dereference.
  QRadioButton* answer = box.findChildren<QRadioButton*>().value(0);
  ASSERT_NE(answer, nullptr);

  EXPECT_EQ(Shown(button), shown);
  EXPECT_EQ(Shown(box), shown);
  EXPECT_EQ(Shown(*answer), shown);
  EXPECT_EQ(QKeySequence::mnemonic(button.text()), Key(given.key));
  EXPECT_EQ(QKeySequence::mnemonic(box.title()), Key(given.key));
  EXPECT_EQ(QKeySequence::mnemonic(answer->text()), Key(given.key));
}

INSTANTIATE_TEST_SUITE_P(Table, QtAccessKeys, ::testing::ValuesIn(kAccessKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
