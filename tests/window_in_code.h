// A fresh application on the in-memory widget set with one empty main window
// made in code, to which a test adds just the controls it needs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "headless_widgetset.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"

class WindowInCode : public ::testing::Test {
 protected:
  void SetUp() override {
    auto widget_set = std::make_unique<toolkit::headless::HeadlessWidgetSet>();
    player = widget_set.get();
    toolkit::ResetApplication(std::move(widget_set));
    toolkit::Application->Initialize();
    toolkit::Application->CreateForm(form);
  }

  void TearDown() override { toolkit::ResetApplication(nullptr); }

  template <class T>
  T& AddControl() {
    T& control = form->InsertComponent(std::make_unique<T>());
    control.SetParent(form);
    return control;
  }

  toolkit::headless::HeadlessWidgetSet* player = nullptr;
  toolkit::TForm* form = nullptr;
};
