// The hint line fits an 80-column terminal whatever has the focus, in English
// and in German, and names Enter only where Enter does something.
#include "hint_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "button_view.h"
#include "radio_group_view.h"
#include "text.h"
#include "toolkit/extctrls.h"
#include "toolkit/mo_catalogue.h"
#include "toolkit/stdctrls.h"
#include "toolkit/translation.h"

namespace toolkit::tty {
namespace {

const MoCatalogue& German() {
  static const MoCatalogue catalogue = [] {
    std::ifstream file(QUIZ_GERMAN_CATALOGUE, std::ios::binary);
    return MoCatalogue(std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
  }();
  return catalogue;
}

const char* FindGerman(const char* english) { return German().Find(english); }

struct Language {
  std::string name;
  MessageCatalogue catalogue;
  std::wstring enter;
  std::wstring close;
  friend void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
};

class HintLine : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { UseMessageCatalogue(GetParam().catalogue); }
  void TearDown() override { UseMessageCatalogue(nullptr); }
};

TEST_P(HintLine, FitsEightyColumnsAndNamesEnterOnlyOnAButton) {
  ASSERT_FALSE(German().Empty()) << QUIZ_GERMAN_CATALOGUE;
  TRadioGroup group;
  TButton button;
  const RadioGroupView group_view(nullptr, group);
  const ButtonView button_view(nullptr, button);
  const ControlView* focuses[] = {&group_view, &button_view, nullptr};
  for (const ControlView* focused : focuses) {
    for (bool clipped : {false, true}) {
      const std::wstring hint = WindowHint(focused, clipped);
      EXPECT_LE(TextWidth(hint), 80) << TextWidth(hint);
      EXPECT_EQ(hint.find(GetParam().enter) != std::wstring::npos, focused == &button_view);
      EXPECT_EQ(hint.find(ClippedNote()) != std::wstring::npos, clipped);
      EXPECT_NE(hint.find(GetParam().close), std::wstring::npos);
    }
  }
  EXPECT_NE(NoticeHint().find(GetParam().enter), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, HintLine,
                         ::testing::Values(Language{"English", nullptr, L"Enter", L"Ctrl+W: close"},
                                           Language{"German", FindGerman, L"Eingabe", L"Strg+W: "}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace toolkit::tty
