/*
 * Sets up the greeting program's two windows. Each window declares its button and click handler by
 * name. Next shows the farewell window and then hides the greeting window; Bye shows a notice and
 * ends the application.
 */
#include "greeting.h"

#include "toolkit/dialogs.h"

namespace greeting {

TGreetingWindow* GreetingWindow = nullptr;
TFarewellWindow* FarewellWindow = nullptr;

void TGreetingWindow::DeclarePublished(toolkit::TPublished& published) {
  published.Field("NextButton", NextButton);
  published.Method("NextButtonClick", this, &TGreetingWindow::NextButtonClick);
}

void TGreetingWindow::NextButtonClick(toolkit::TObject* /*Sender*/) {
  // FarewellWindow starts as nullptr and is set only by Run's CreateForm.
  FarewellWindow->Show();
  Hide();
}

void TFarewellWindow::DeclarePublished(toolkit::TPublished& published) {
  published.Field("ByeButton", ByeButton);
  published.Method("ByeButtonClick", this, &TFarewellWindow::ByeButtonClick);
}

void TFarewellWindow::ByeButtonClick(toolkit::TObject* /*Sender*/) {
  toolkit::ShowMessage("Auf Wiedersehen");
  toolkit::Application->Terminate();
}

void Run() {
  toolkit::RequireDerivedFormResource = true;
  toolkit::Application->Initialize();
  // Both windows are created before the loop starts, so FarewellWindow is set before any click can
  // reach NextButtonClick.
  toolkit::Application->CreateForm(GreetingWindow);
  toolkit::Application->CreateForm(FarewellWindow);
  toolkit::Application->Run();
}

}  // namespace greeting
