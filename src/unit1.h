// The first question window; after the last question it shows the result.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace Unit1 {

class TForm1 : public toolkit::TForm {
 public:
  toolkit::TButton* Button1 = nullptr;
  toolkit::TLabel* Label1 = nullptr;
  toolkit::TRadioGroup* RadioGroup1 = nullptr;
  void Button1Click(toolkit::TObject* Sender);

  std::string ClassName() const override { return "TForm1"; }
  void DeclarePublished(toolkit::TPublished& published) override;
};

extern TForm1* Form1;

// The score: one point for each right answer.
extern std::int32_t ZAEHLER;

}  // namespace Unit1
