// Each test runs the first two quiz windows, built from the program's own
// resources, on a fresh native Windows widget set in this process, and looks
// at the native windows the way the player's system shows them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "unit1.h"
#include "unit2.h"
#include "win32_peers.h"
#include "win32_widgetset.h"
#include "window_inspection.h"

class Win32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit::ResetApplication(std::make_unique<toolkit::win32::Win32WidgetSet>());
    toolkit::RequireDerivedFormResource = true;
    toolkit::Application->CreateForm(Unit1::Form1);
    toolkit::Application->CreateForm(Unit2::Form2);
  }

  void TearDown() override {
    toolkit::ResetApplication(nullptr);
    // A test that ended the program left WM_QUIT behind; the next test's
    // notice would take it as its own end.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  static HWND WindowOf(toolkit::TForm& form) {
    return dynamic_cast<toolkit::win32::Win32FormPeer&>(*form.Peer()).FormWindow();
  }

  // The native control of `form` that shows `text`.
  static HWND Native(toolkit::TForm& form, const std::wstring& text) {
    for (HWND child : inspection::Children(WindowOf(form))) {
      if (inspection::Text(child) == text) return child;
    }
    ADD_FAILURE() << "no native control shows '" << inspection::WideToUtf8(text) << "'";
    return nullptr;
  }

  // Opens a notice through `open` while a player on another thread waits for
  // it, runs `while_open` there, reads it and dismisses it `how`.
  static inspection::NoticeSeen PlayNotice(const std::function<void()>& open, inspection::Dismissal how,
                                           const std::function<void()>& while_open = {});
};
