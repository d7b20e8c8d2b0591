// The second question window.
#pragma once

#include <string>

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace Unit2 {

// The second question window, built by CreateForm from its stored description.
class TForm2 : public toolkit::TForm {
 public:
  // Null until the window is built; a built window must have both controls filled in.
  toolkit::TButton* Button1 = nullptr;
  toolkit::TRadioGroup* RadioGroup1 = nullptr;
  void Button1Click(toolkit::TObject* Sender);

  std::string ClassName() const override { return "TForm2"; }
  // Registers the controls and the click handler under the names they carry.
  void DeclarePublished(toolkit::TPublished& published) override;
};

// Set by CreateForm in project1::Main; Form1's handler shows it.
extern TForm2* Form2;

}  // namespace Unit2
