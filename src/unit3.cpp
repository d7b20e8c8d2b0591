/*
 * Holds the last question window, where answer 1 is the right one. Its handler scores and reports
 * the answer, then turns Form1 into the result view by hiding its button and showing Label1 with
 * the score, and hides itself.
 */
#include "unit3.h"

#include "toolkit/dialogs.h"
#include "unit1.h"

namespace Unit3 {

TForm3* Form3 = nullptr;

void TForm3::DeclarePublished(toolkit::TPublished& published) {
  published.Field("Button1", Button1);
  published.Field("RadioGroup1", RadioGroup1);
  published.Method("Button1Click", this, &TForm3::Button1Click);
}

void TForm3::Button1Click(toolkit::TObject* /*Sender*/) {
  if (RadioGroup1->ItemIndex() == 1) {
    Unit1::ZAEHLER = Unit1::ZAEHLER + 1;
    toolkit::ShowMessage("Korrekt");
  } else {
    toolkit::ShowMessage("Falsch");
  }
  Unit1::Form1->Show();
  Unit1::Form1->Button1->SetVisible(false);
  Unit1::Form1->Label1->SetVisible(true);
  // With two right answers this reads "Sie haben 2 Punkte erreicht!"; the word stays Punkte even
  // for one point.
  Unit1::Form1->Label1->SetCaption("Sie haben " + std::to_string(Unit1::ZAEHLER) + " Punkte erreicht!");
  Hide();
}

}  // namespace Unit3
