// The hint line fits an 80-column terminal whatever has the focus, and names
// Enter only where Enter does something.
#include "hint_line.h"

#include <gtest/gtest.h>

#include <string>

#include "text.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {
namespace {

TEST(HintLine, FitsEightyColumnsAndNamesEnterOnlyOnAButton) {
  TRadioGroup group;
  TButton button;
  const TControl* focuses[] = {&group, &button, nullptr};
  for (const TControl* focused : focuses) {
    for (bool clipped : {false, true}) {
      const std::wstring hint = WindowHint(focused, clipped);
      EXPECT_LE(TextWidth(hint), 80) << TextWidth(hint);
      EXPECT_EQ(hint.find(L"Enter") != std::wstring::npos, focused == &button);
      EXPECT_EQ(hint.find(kClippedNote) != std::wstring::npos, clipped);
      EXPECT_NE(hint.find(L"Ctrl+W: close window"), std::wstring::npos);
    }
  }
}

}  // namespace
}  // namespace toolkit::tty
