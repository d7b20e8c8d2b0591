// A radio group: a frame with the question set into its top line and one
// answer a line inside, each after a mark that tells whether it is the chosen
// one. Tab stops at it; the arrow keys move between the answers, Space or a
// click on an answer chooses it. Which answer the arrow keys point at is kept
// by the group's peer (AnswerCursor in form_view.h).
#pragma once

#include <string_view>

#include "control_view.h"

namespace toolkit {
class TRadioGroup;
}

namespace toolkit::tty {

inline constexpr std::wstring_view kChosenMark = L"(•) ";
inline constexpr std::wstring_view kOpenMark = L"( ) ";

inline constexpr std::wstring_view kAnswersHint =
    L"Up/Down: answer  Space: choose  Tab: next  Ctrl+W: close window";

class RadioGroupView : public ControlView {
 public:
  explicit RadioGroupView(TRadioGroup& group) : group_(group) {}

  void LayOut(ControlPlace& place, const CellScale& scale) const override;
  CellRect Drawn(const ControlPlace& place) const override { return place.rect; }
  TextsWhole CheckTexts(const ControlPlace& place) const override;
  void Paint(const Canvas& canvas, const ControlPlace& place, const FormView& window, bool focused) const override;

  bool TakesFocus() const override { return true; }
  std::wstring_view KeysHint() const override { return kAnswersHint; }
  // The answer the arrow keys point at.
  CellRect FocusArea(const ControlPlace& place, const FormView& window) const override;

  void PressKey(FormView& window, int key) override;
  bool Click(FormView& window, const ControlPlace& place, int col, int row) override;

 private:
  TRadioGroup& group_;
};

}  // namespace toolkit::tty
