// A button: its caption between brackets on the middle line of its bounds,
// "[ Weiter ]", the face growing to hold the caption. Tab stops at it; Enter,
// Space or a click on it presses it.
#pragma once

#include <string_view>

#include "control_view.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {
class TButton;
}

namespace toolkit::tty {

// A button's face is its caption between brackets, with a space each side.
inline constexpr int kButtonFaceExtra = 4;

// A button keeps nothing beyond what the core holds, and every change shows
// at the next drawing, so it hears none.
class ButtonView : public ButtonPeer, public ControlView {
 public:
  ButtonView(FormView* window, TButton& button);

  void LayOut(ControlPlace& place, const CellScale& scale) const override;
  void Paint(const Canvas& canvas, const ControlPlace& place, bool focused) const override;

  bool TakesFocus() const override { return true; }
  std::vector<KeyHint> KeysHints() const override;
  // On the caption's first letter.
  TPoint CursorCell(const ControlPlace& place) const override;

  void PressKey(int key) override;
  bool Click(const ControlPlace& place, int col, int row) override;

 private:
  // Cells from the start of the face to the caption, which is centred.
  int CaptionOffset(const ControlPlace& place) const;

  TButton& button_;
};

}  // namespace toolkit::tty
