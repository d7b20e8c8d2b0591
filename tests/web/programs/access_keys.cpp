// A program for the browser tests that shows every caption of the table of
// `&` cases (access_key_cases.h) on a button, a group and the group's first
// answer, one row a case in the table's order, for the page to show by the
// toolkit's rule.
#include <iterator>

#include "access_key_cases.h"
#include "program_window.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace {

constexpr int kRowHeight = 64;

}  // namespace

int main(int argc, char* argv[]) {
  const int rows = static_cast<int>(std::size(kAccessKeyCases));
  toolkit::TForm& form = StartWithWindow(argc, argv, "Zugriffstasten", {20, 20, 760, 16 + rows * kRowHeight});
  int top = 8;
  for (const AccessKeyCase& given : kAccessKeyCases) {
    AddControl<toolkit::TButton>(form, {8, top + 12, 200, 32}).SetCaption(given.caption);
    auto& group = AddControl<toolkit::TRadioGroup>(form, {220, top, 520, 56});
    group.SetClientSize({516, 36});
    group.SetCaption(given.caption);
    toolkit::TControlChildSizing sizing;
    sizing.Layout = toolkit::TControlChildrenLayout::cclLeftToRightThenTopToBottom;
    sizing.ControlsPerLine = 2;
    group.SetChildSizing(sizing);
    group.SetItems({given.caption, "zwei"});
    top += kRowHeight;
  }
  toolkit::Application->Run();
  return 0;
}
