// The window whose radio group holds a button and a label of its own (the
// one description every widget set is tested with) as a program for the
// browser tests. Each click that reaches the button's handler shows in the
// label, for the test to read: "Innen 1", "Innen 2", ...
#include <string>

#include "grouped_window.h"

int main(int argc, char* argv[]) {
  toolkit::Application->SetCommandLine(argc, argv);
  toolkit::Application->Initialize();
  TGroupedWindow* window = nullptr;
  toolkit::Application->CreateForm(window);
  window->Build();
  const auto described = window->Inner->OnClick;
  window->Inner->OnClick = [window, described](toolkit::TObject* sender) {
    described(sender);
    window->Note->SetCaption("Innen " + std::to_string(window->inner_clicks));
  };
  toolkit::Application->Run();
  return 0;
}
