// The third and last question window.
#pragma once

#include <string>

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace Unit3 {

// The third question window, built by CreateForm like the other two.
class TForm3 : public toolkit::TForm {
 public:
  // Null until the window is built from its description.
  toolkit::TButton* Button1 = nullptr;
  toolkit::TRadioGroup* RadioGroup1 = nullptr;
  void Button1Click(toolkit::TObject* Sender);

  std::string ClassName() const override { return "TForm3"; }
  void DeclarePublished(toolkit::TPublished& published) override;
};

// Set by CreateForm in project1::Main; Form2's handler shows it.
extern TForm3* Form3;

}  // namespace Unit3
