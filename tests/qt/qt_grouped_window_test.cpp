// Controls inside a radio group on live Qt widgets (offscreen platform): they
// show inside the group's box, Tab reaches the button, and a click on it
// runs its handler.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "grouped_window.h"
#include "qt_peers.h"
#include "qt_widgetset.h"
#include "toolkit/platform/application.h"

namespace {

class QtGroupedWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit::ResetApplication(toolkit::qt::CreateWidgetSet());
    toolkit::Application->CreateForm(form);
    form->Build();
    form->Show();
  }
  void TearDown() override { toolkit::ResetApplication(nullptr); }

  static QWidget& WidgetOf(const toolkit::TControl& control) {
    return *dynamic_cast<toolkit::qt::QtPeer&>(*control.Peer()).Widget();
  }

  TGroupedWindow* form = nullptr;
};

TEST_F(QtGroupedWindow, ShowInsideTheGroupTakeTheFocusAndClicks) {
  QWidget& group = WidgetOf(*form->Group);
  QWidget& inner = WidgetOf(*form->Inner);
  EXPECT_TRUE(group.isAncestorOf(&inner));
  EXPECT_TRUE(group.isAncestorOf(&WidgetOf(*form->Note)));
  EXPECT_TRUE(inner.isVisible());
  EXPECT_TRUE(WidgetOf(*form->Note).isVisible());
  EXPECT_TRUE((inner.focusPolicy() & Qt::TabFocus) != 0);

  QTest::mouseClick(&inner, Qt::LeftButton);
  EXPECT_EQ(form->inner_clicks, 1);

  form->Group->SetEnabled(false);
  QTest::mouseClick(&inner, Qt::LeftButton);
  EXPECT_EQ(form->inner_clicks, 1);
}

}  // namespace
