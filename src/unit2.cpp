/*
 * Holds the second question window; its handler adds one to Unit1's score when answer 0 is chosen,
 * shows "Korrekt" or "Falsch", then shows Form3 and hides itself.
 */
#include "unit2.h"

#include "toolkit/dialogs.h"
#include "unit1.h"
#include "unit3.h"

namespace Unit2 {

TForm2* Form2 = nullptr;

void TForm2::DeclarePublished(toolkit::TPublished& published) {
  published.Field("Button1", Button1);
  published.Field("RadioGroup1", RadioGroup1);
  published.Method("Button1Click", this, &TForm2::Button1Click);
}

void TForm2::Button1Click(toolkit::TObject* /*Sender*/) {
  if (RadioGroup1->ItemIndex() == 0) {
    Unit1::ZAEHLER = Unit1::ZAEHLER + 1;
    toolkit::ShowMessage("Korrekt");
  } else {
    toolkit::ShowMessage("Falsch");
  }
  Unit3::Form3->Show();
  Hide();
}

}  // namespace Unit2
