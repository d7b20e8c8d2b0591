// A program for the browser tests that shows every caption of the table of
// `&` cases (access_key_cases.h) on a button, a group and the group's first
// answer, one row a case in the table's order, for the page to show by the
// toolkit's rule. Its last button, "Umkehren", gives the rows the table's
// captions in reverse order while the window shows.
#include <iterator>
#include <vector>

#include "access_key_cases.h"
#include "program_window.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace {

constexpr int kRowHeight = 64;

}  // namespace

int main(int argc, char* argv[]) {
  constexpr int rows = static_cast<int>(std::size(kAccessKeyCases));
  toolkit::TForm& form = StartWithWindow(argc, argv, "Zugriffstasten", {20, 20, 760, 64 + rows * kRowHeight});
  std::vector<toolkit::TButton*> buttons;
  std::vector<toolkit::TRadioGroup*> groups;
  int top = 8;
  for (const AccessKeyCase& given : kAccessKeyCases) {
    buttons.push_back(&AddControl<toolkit::TButton>(form, {8, top + 12, 200, 32}));
    buttons.back()->SetCaption(given.caption);
    auto& group = AddControl<toolkit::TRadioGroup>(form, {220, top, 520, 56});
    group.SetClientSize({516, 36});
    group.SetCaption(given.caption);
    toolkit::TControlChildSizing sizing;
    sizing.Layout = toolkit::TControlChildrenLayout::cclLeftToRightThenTopToBottom;
    sizing.ControlsPerLine = 2;
    group.SetChildSizing(sizing);
    group.SetItems({given.caption, "zwei"});
    groups.push_back(&group);
    top += kRowHeight;
  }
  auto& reverse = AddControl<toolkit::TButton>(form, {8, top + 8, 200, 32});
  reverse.SetCaption("Umkehren");
  reverse.OnClick = [buttons, groups](toolkit::TObject* /*sender*/) {
    for (int row = 0; row < rows; ++row) {
      const AccessKeyCase& given = kAccessKeyCases[rows - 1 - row];
      buttons[row]->SetCaption(given.caption);
      groups[row]->SetCaption(given.caption);
      groups[row]->SetItems({given.caption, "zwei"});
    }
  };
  toolkit::Application->Run();
  return 0;
}
