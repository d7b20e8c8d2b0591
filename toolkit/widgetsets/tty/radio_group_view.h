// A radio group: a frame with the question set into its top line and one
// answer a line inside, each after a mark that tells whether it is the chosen
// one. Tab stops at it; the arrow keys move between the answers, Space or a
// click on an answer chooses it. The view keeps which answer the arrow keys
// point at: it starts at the chosen answer, follows each new choice and stays
// on the list.
#pragma once

#include <string_view>

#include "control_view.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {
class TRadioGroup;
}

namespace toolkit::tty {

inline constexpr std::wstring_view kChosenMark = L"(•) ";
inline constexpr std::wstring_view kOpenMark = L"( ) ";
// The cell inside the mark, from the mark's start.
inline constexpr int kMarkInside = 1;

class RadioGroupView : public RadioGroupPeer, public ControlView {
 public:
  RadioGroupView(FormView* window, TRadioGroup& group);

  void SetItems(const std::vector<std::string>& /*items*/, int /*item_index*/) override { PointAt(pointed_at_); }
  void SetItemIndex(int item_index) override;

  const TWinControl* Container() const override;

  void LayOut(ControlPlace& place, const CellScale& scale) const override;
  CellRect Drawn(const ControlPlace& place) const override { return place.rect; }
  TextsWhole CheckTexts(const ControlPlace& place) const override;
  void Paint(const Canvas& canvas, const ControlPlace& place, bool focused) const override;

  bool TakesFocus() const override { return true; }
  std::vector<KeyHint> KeysHints() const override;
  // The answer the arrow keys point at.
  CellRect FocusArea(const ControlPlace& place) const override;
  // Inside the mark of the answer the arrow keys point at.
  TPoint CursorCell(const ControlPlace& place) const override;

  void PressKey(int key) override;
  bool Click(const ControlPlace& place, int col, int row) override;

 private:
  void PointAt(int index);

  TRadioGroup& group_;
  int pointed_at_ = 0;
};

}  // namespace toolkit::tty
