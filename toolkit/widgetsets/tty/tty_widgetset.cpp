#include "tty_widgetset.h"

#include <curses.h>

#include <string>

#include "form_view.h"
#include "hint_line.h"
#include "notice_layout.h"
#include "painter.h"
#include "running_program.h"
#include "terminal.h"
#include "text.h"
#include "window_input.h"
#include "window_scale.h"

namespace toolkit::tty {

namespace {

bool IsLeftPress(const InputEvent& event) { return event.kind == InputEvent::Kind::Press && event.code == 0; }

bool PressedAt(const InputEvent& event, const CellRect& rect) {
  return IsLeftPress(event) && rect.Contains(event.col, event.row);
}

bool Dismisses(const InputEvent& event) {
  return event.kind == InputEvent::Kind::Key &&
         (event.code == '\r' || event.code == '\n' || event.code == kEscapeKey);
}

class TtyWidgetSet : public WidgetSet {
 public:
  TtyWidgetSet() : executable_path_(RunningProgramPath()) { UseTerminalLocale(); }

  std::string ExecutablePath() const override { return executable_path_; }

  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override {
    TerminalInUse();
    return std::make_unique<FormView>(windows_, form);
  }
  // A button keeps nothing beyond what the core holds.
  std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& /*button*/, ControlPeer& /*parent*/) override {
    return std::make_unique<ControlPeer>();
  }
  std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel& label, ControlPeer& /*parent*/) override {
    return std::make_unique<LabelPeer>(windows_, label);
  }
  std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& /*parent*/) override {
    return std::make_unique<AnswerCursor>(windows_, group);
  }

  void RunLoop() override {
    Terminal& terminal = TerminalInUse();
    while (!quit_) {
      Paint(nullptr);
      const InputEvent event = terminal.NextEvent();
      if (FormView* active = windows_.Active()) HandleWindowInput(*active, event);
    }
    quit_ = false;
  }

  void Quit() override { quit_ = true; }

  // Only the notice reads input until it is dismissed: the windows below it
  // never see a key or a click meanwhile.
  // The notice is drawn over the window that shows, whichever owns it.
  void ShowMessage(const TForm* /*owner*/, std::string_view title, std::string_view text) override {
    Terminal& terminal = TerminalInUse();
    const NoticeText notice{WideText(title), WideText(text)};
    for (;;) {
      Paint(&notice);
      const InputEvent event = terminal.NextEvent();
      if (Dismisses(event)) return;
      const NoticeLayout layout = LayOutNotice(notice, ScreenArea());
      if (PressedAt(event, layout.ok) || PressedAt(event, layout.close_box)) return;
    }
  }

  TSize MeasureText(std::string_view text) const override { return TextSizeInPixels(text); }

 private:
  Terminal& TerminalInUse() {
    if (terminal_ == nullptr) terminal_ = std::make_unique<Terminal>();
    return *terminal_;
  }

  // The terminal without its bottom line, which holds the key hint; a
  // terminal of one line keeps it for the windows.
  TSize ScreenArea() const {
    const TSize size = terminal_->Size();
    return {size.width, size.height > 1 ? size.height - 1 : size.height};
  }

  void Paint(const NoticeText* notice) {
    const TSize size = terminal_->Size();
    const TSize area = ScreenArea();
    const Canvas screen({0, 0, size.width, size.height});
    const Canvas windows({0, 0, area.width, area.height});
    erase();
    FormView* active = windows_.Active();
    bool clipped = false;
    for (FormView* view : windows_.ShownBottomFirst()) {
      const WindowLayout layout = LayOutWindowIn(view->Form(), area);
      const TPoint origin = view->PlaceOnScreen(layout, area);
      PaintWindow(windows, *view, layout, origin, view == active && notice == nullptr);
      if (view == active) clipped = FormView::Clipped(layout, area);
    }
    if (notice != nullptr) PaintNotice(windows, LayOutNotice(*notice, area));
    // The bottom line tells which keys do what.
    if (area.height < size.height) {
      const TControl* focused = active != nullptr ? active->Focused() : nullptr;
      screen.Put(0, area.height, notice != nullptr ? NoticeHint() : WindowHint(focused, clipped));
    }
    refresh();
  }

  void HandleWindowInput(FormView& view, const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Key) {
      PressKey(view, event.code);
      return;
    }
    if (!IsLeftPress(event)) return;
    const TSize area = ScreenArea();
    const WindowLayout layout = LayOutWindowIn(view.Form(), area);
    const TPoint origin = view.PlaceOnScreen(layout, area);
    ClickAt(view, layout, event.col - origin.x, event.row - origin.y);
  }

  std::string executable_path_;
  WindowStack windows_;
  std::unique_ptr<Terminal> terminal_;
  bool quit_ = false;
};

}  // namespace

std::unique_ptr<WidgetSet> CreateWidgetSet() { return std::make_unique<TtyWidgetSet>(); }

}  // namespace toolkit::tty
