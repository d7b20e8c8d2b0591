// Starts each test from a fresh application on the in-memory widget set, with
// the score back at zero, and plays the quiz through its script.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "headless_widgetset.h"
#include "project1.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

class QuizTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto widget_set = std::make_unique<toolkit::headless::HeadlessWidgetSet>();
    widget_set->SetExecutablePath("/usr/games/project1");
    player = widget_set.get();
    toolkit::ResetApplication(std::move(widget_set));
    Unit1::ZAEHLER = 0;
    Unit1::Form1 = nullptr;
    Unit2::Form2 = nullptr;
    Unit3::Form3 = nullptr;
  }

  void TearDown() override { toolkit::ResetApplication(nullptr); }

  // Starts the program and plays the script queued so far; returns when the
  // program ends or the script runs out.
  void Play() { project1::Main(); }

  // Queues choosing `answer` (or nothing for -1) and confirming on `form`,
  // dismissing the notice with OK.
  void Answer(const std::string& form, int answer) {
    if (answer >= 0) player->Choose(form, answer, "RadioGroup1");
    player->Click(form, "Button1").Dismiss();
  }

  std::string LastNotice() const { return player->Notices().empty() ? std::string() : player->Notices().back().text; }

  toolkit::headless::HeadlessWidgetSet* player = nullptr;
};
