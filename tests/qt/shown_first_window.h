// The quiz's first window shown on live Qt widgets (offscreen platform), for
// tests that change it through the core and look at the widgets.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include "qt_peers.h"
#include "qt_widgetset.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "unit1.h"

class ShownFirstWindow {
 protected:
  void ShowFirstWindow() {
    toolkit::ResetApplication(toolkit::qt::CreateWidgetSet());
    toolkit::RequireDerivedFormResource = true;
    toolkit::Application->CreateForm(Unit1::Form1);
    Unit1::Form1->Show();
  }

  static QWidget& WidgetOf(const toolkit::TControl& control) {
    return *dynamic_cast<toolkit::qt::QtPeer&>(*control.Peer()).Widget();
  }
};
