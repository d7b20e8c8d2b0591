// Feeds arbitrary bytes to the window description reader the way the program
// meets a description: as the stored description of one of the quiz's window
// classes, created by the application object. Every input must end in a built
// window or an EDescriptionError that names the resource and a line of the
// text; anything else (another exception, a crash, undefined behaviour, a
// leak) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "headless_widgetset.h"
#include "toolkit/platform/description.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/resources.h"
#include "toolkit/stdctrls.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

namespace {

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "description reader finding: %s\n", what.c_str());
  std::abort();
}

int LineCount(std::string_view text) {
  int lines = 1;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

// The message must start with "<resource>, line <n>: " and say something after it.
void CheckErrorIsClear(const toolkit::EDescriptionError& error, std::string_view resource, std::string_view text) {
  const std::string message = error.what();
  if (error.Resource() != resource) Finding("the error names resource '" + error.Resource() + "': " + message);
  if (error.Line() < 1 || error.Line() > LineCount(text)) {
    Finding("the error names line " + std::to_string(error.Line()) + " of a text of " +
            std::to_string(LineCount(text)) + " lines: " + message);
  }
  const std::string prefix = std::string(resource) + ", line " + std::to_string(error.Line()) + ": ";
  if (message.rfind(prefix, 0) != 0 || message.size() <= prefix.size()) Finding("unclear error: " + message);
}

// What a player's first look at a built window does: native peers for every
// control, the answers laid out, labels sized to their text.
void ShowBuiltWindow(toolkit::TForm& form) {
  form.Show();
  for (int i = 0; i < form.ComponentCount(); ++i) {
    toolkit::TComponent* component = form.Components(i);
    if (auto* group = dynamic_cast<toolkit::TRadioGroup*>(component)) {
      (void)group->ItemBounds();
      (void)group->ClientOrigin();
    } else if (auto* label = dynamic_cast<toolkit::TLabel*>(component)) {
      label->AdjustSize();
    }
  }
}

template <class TFormClass>
void CreateFromStoredDescription(const std::string& resource, std::string_view text) {
  // The resource table keeps a view of the bytes, so they must outlive this call.
  static std::map<std::string, std::string> stored;
  stored[resource] = std::string(text);
  toolkit::RegisterRawDataResource(resource, stored[resource]);
  toolkit::RequireDerivedFormResource = true;
  TFormClass* form = nullptr;
  try {
    toolkit::Application->CreateForm(form);
  } catch (const toolkit::EDescriptionError& error) {
    CheckErrorIsClear(error, resource, text);
    return;
  }
  if (form->Button1 == nullptr || form->RadioGroup1 == nullptr) Finding("a built window lacks a declared control");
  ShowBuiltWindow(*form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  toolkit::ResetApplication(std::make_unique<toolkit::headless::HeadlessWidgetSet>());
  toolkit::Application->Initialize();

  constexpr std::string_view kProbe = "DESCRIPTION";
  std::string class_name;
  try {
    class_name = toolkit::ParseDescription(kProbe, text).class_name;
  } catch (const toolkit::EDescriptionError& error) {
    CheckErrorIsClear(error, kProbe, text);
  }

  if (class_name == "TForm2") {
    CreateFromStoredDescription<Unit2::TForm2>("TFORM2", text);
  } else if (class_name == "TForm3") {
    CreateFromStoredDescription<Unit3::TForm3>("TFORM3", text);
  } else if (!class_name.empty()) {
    // Any other class is built as a TForm1, which must refuse it clearly.
    CreateFromStoredDescription<Unit1::TForm1>("TFORM1", text);
  }

  toolkit::ResetApplication(nullptr);
  return 0;
}
