// The core lays out text with the measure of the widget set that made a
// control's peer; without a peer there is nothing to measure with.
#include <gtest/gtest.h>

#include <stdexcept>

#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "window_in_code.h"

namespace {

using toolkit::headless::HeadlessWidgetSet;

using TextMeasure = WindowInCode;

TEST_F(TextMeasure, AnswersCannotBeLaidOutBeforeTheWindowHasPeers) {
  auto& group = AddControl<toolkit::TRadioGroup>();
  group.SetItems({"ja", "nein"});
  group.SetClientSize({200, 100});
  EXPECT_THROW(group.ItemBounds(), std::logic_error);

  form->Show();
  const std::vector<toolkit::TRect> places = group.ItemBounds();
  ASSERT_EQ(places.size(), 2u);
  EXPECT_GE(places[1].width, 4 * HeadlessWidgetSet::kCharWidth) << "measured by the widget set";
}

TEST_F(TextMeasure, LabelTextChangedBeforeItsWindowIsShownSizesTheLabelOnShow) {
  auto& label = AddControl<toolkit::TLabel>();
  label.SetBounds({10, 20, 5, 5});
  label.SetCaption(
      "Pr\xC3\xBC"
      "fung");
  EXPECT_EQ(label.BoundsRect(), (toolkit::TRect{10, 20, 5, 5})) << "nothing to measure with yet";

  form->Show();
  // Seven letters, the umlaut one of them.
  EXPECT_EQ(label.BoundsRect(),
            (toolkit::TRect{10, 20, 7 * HeadlessWidgetSet::kCharWidth, HeadlessWidgetSet::kLineHeight}));
  EXPECT_THROW(toolkit::TLabel().AdjustSize(), std::logic_error);
}

}  // namespace
