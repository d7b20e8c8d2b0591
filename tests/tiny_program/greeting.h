// A second, tiny program on the toolkit: a greeting window whose button opens
// a farewell window, whose button says goodbye in a notice and ends.
#pragma once

#include <string>

#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace greeting {

class TGreetingWindow : public toolkit::TForm {
 public:
  toolkit::TButton* NextButton = nullptr;
  void NextButtonClick(toolkit::TObject* Sender);
  std::string ClassName() const override { return "TGreetingWindow"; }
  void DeclarePublished(toolkit::TPublished& published) override;
};

class TFarewellWindow : public toolkit::TForm {
 public:
  toolkit::TButton* ByeButton = nullptr;
  void ByeButtonClick(toolkit::TObject* Sender);
  std::string ClassName() const override { return "TFarewellWindow"; }
  void DeclarePublished(toolkit::TPublished& published) override;
};

extern TGreetingWindow* GreetingWindow;
extern TFarewellWindow* FarewellWindow;

// Creates both windows and runs the program.
void Run();

}  // namespace greeting
