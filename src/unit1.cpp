/*
 * Holds the first question window's instance and the score that all three windows share; its
 * button handler scores the answer, shows the verdict, then shows Form2 and hides itself.
 */
#include "unit1.h"

#include "toolkit/dialogs.h"
#include "unit2.h"

namespace Unit1 {

TForm1* Form1 = nullptr;
std::int32_t ZAEHLER = 0;

void TForm1::DeclarePublished(toolkit::TPublished& published) {
  published.Field("Button1", Button1);
  published.Field("Label1", Label1);
  published.Field("RadioGroup1", RadioGroup1);
  published.Method("Button1Click", this, &TForm1::Button1Click);
}

void TForm1::Button1Click(toolkit::TObject* /*Sender*/) {
  // Answer 0 is right; with no answer chosen the check fails and "Falsch" is shown.
  if (RadioGroup1->ItemIndex() == 0) {
    ZAEHLER = ZAEHLER + 1;
    toolkit::ShowMessage("Korrekt");
  } else {
    toolkit::ShowMessage("Falsch");
  }
  Unit2::Form2->Show();
  Hide();
}

}  // namespace Unit1
