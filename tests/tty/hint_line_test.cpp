// The hint line fits an 80-column terminal whatever has the focus, and names
// Enter only where Enter does something.
#include "hint_line.h"

#include <gtest/gtest.h>

#include <string>

#include "button_view.h"
#include "radio_group_view.h"
#include "text.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {
namespace {

TEST(HintLine, FitsEightyColumnsAndNamesEnterOnlyOnAButton) {
  TRadioGroup group;
  TButton button;
  const RadioGroupView group_view(nullptr, group);
  const ButtonView button_view(nullptr, button);
  const ControlView* focuses[] = {&group_view, &button_view, nullptr};
  for (const ControlView* focused : focuses) {
    for (bool clipped : {false, true}) {
      const std::wstring hint = WindowHint(focused, clipped);
      EXPECT_LE(TextWidth(hint), 80) << TextWidth(hint);
      EXPECT_EQ(hint.find(L"Enter") != std::wstring::npos, focused == &button_view);
      EXPECT_EQ(hint.find(kClippedNote) != std::wstring::npos, clipped);
      EXPECT_NE(hint.find(L"Ctrl+W: close window"), std::wstring::npos);
    }
  }
}

}  // namespace
}  // namespace toolkit::tty
