// A program for the browser tests that changes a control while its window
// shows: its button switches a radio group between a small and a large size
// (SetBounds, as any program may at run time). Beside it stands a reference
// group made at the large size from the start, so that the test can tell
// where the answers of a group that large belong. The numbers are
// group_resize_test.mjs's too.
#include <string>
#include <vector>

#include "program_window.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace {

using toolkit::TChildControlResizeStyle;
using toolkit::TRect;

constexpr TRect kWindow{80, 60, 700, 360};
constexpr TRect kSmall{16, 16, 200, 150};
// A new size leaves the client area as it is; the frame takes the difference.
constexpr toolkit::TSize kGroupClient{196, 130};
constexpr TRect kLarge{40, 24, 240, 200};
constexpr TRect kReference{380, 24, 240, 200};
constexpr TRect kButton{560, 310, 120, 36};

// Laid out as the quiz lays out its questions: one answer a line, the lines
// sharing the room alike.
toolkit::TRadioGroup& AddGroup(toolkit::TForm& form, const TRect& bounds) {
  auto& group = AddControl<toolkit::TRadioGroup>(form, bounds);
  group.SetClientSize(kGroupClient);
  group.SetCaption("Frage");
  toolkit::TControlChildSizing sizing;
  sizing.LeftRightSpacing = 6;
  sizing.EnlargeHorizontal = TChildControlResizeStyle::crsHomogenousChildResize;
  sizing.EnlargeVertical = TChildControlResizeStyle::crsHomogenousChildResize;
  sizing.ShrinkHorizontal = TChildControlResizeStyle::crsScaleChilds;
  sizing.ShrinkVertical = TChildControlResizeStyle::crsScaleChilds;
  sizing.Layout = toolkit::TControlChildrenLayout::cclLeftToRightThenTopToBottom;
  sizing.ControlsPerLine = 1;
  group.SetChildSizing(sizing);
  group.SetAutoFill(true);
  group.SetItems({"erste Antwort", "zweite Antwort", "dritte Antwort", "vierte Antwort"});
  return group;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Named as the quiz's first window, which the page helpers wait for.
  toolkit::TForm& form = StartWithWindow(argc, argv, "Form1", kWindow);
  toolkit::TRadioGroup& group = AddGroup(form, kSmall);
  AddGroup(form, kReference);
  auto& button = AddControl<toolkit::TButton>(form, kButton);
  button.SetCaption("Umschalten");
  button.OnClick = [&group](toolkit::TObject* /*sender*/) {
    group.SetBounds(group.BoundsRect() == kSmall ? kLarge : kSmall);
  };
  toolkit::Application->Run();
  return 0;
}
