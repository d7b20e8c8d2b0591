#include "tty_widgetset.h"

#include <curses.h>

#include <optional>
#include <string>

#include "control_view.h"
#include "form_view.h"
#include "hint_line.h"
#include "notice_layout.h"
#include "painter.h"
#include "toolkit/platform/running_program.h"
#include "terminal.h"
#include "terminal_views.h"
#include "text.h"
#include "window_input.h"

namespace toolkit::tty {

namespace {

bool IsLeftPress(const InputEvent& event) { return event.kind == InputEvent::Kind::Press && event.code == 0; }

bool PressedAt(const InputEvent& event, const CellRect& rect) {
  return IsLeftPress(event) && rect.Contains(event.col, event.row);
}

// The terminal's cursor goes to `cell`, or out of sight for none. It stands
// still where it is told to, so that whatever follows it (a magnifier, a
// braille line) finds where the player is.
void PlaceCursor(std::optional<TPoint> cell, TSize area) {
  if (cell && cell->x >= 0 && cell->x < area.width && cell->y >= 0 && cell->y < area.height) {
    move(cell->y, cell->x);
    curs_set(1);
  } else {
    curs_set(0);
  }
}

bool Dismisses(const InputEvent& event) {
  return event.kind == InputEvent::Kind::Key && (event.code == '\r' || event.code == '\n' || event.code == kEscapeKey);
}

class TtyWidgetSet : public TerminalViews {
 public:
  TtyWidgetSet() : executable_path_(RunningProgramPath()) { UseTerminalLocale(); }

  std::string ExecutablePath() const override { return executable_path_; }

  void RunLoop() override {
    Terminal& terminal = TerminalInUse();
    while (!quit_) {
      Paint(nullptr);
      const InputEvent event = terminal.NextEvent();
      if (FormView* active = Windows().Active()) HandleWindowInput(*active, event);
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
      // Clicks go by the notice as it was just drawn.
      const NoticeLayout layout = Paint(&notice);
      const InputEvent event = terminal.NextEvent();
      if (Dismisses(event)) return;
      if (PressedAt(event, layout.ok) || PressedAt(event, layout.close_box)) return;
    }
  }

 protected:
  void WindowComing() override { TerminalInUse(); }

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

  // Lays out and draws the windows, and the notice over them if there is one
  // (its layout is returned; an empty one without a notice).
  NoticeLayout Paint(const NoticeText* notice) {
    const TSize size = terminal_->Size();
    const TSize area = ScreenArea();
    const Canvas screen({0, 0, size.width, size.height});
    const Canvas windows({0, 0, area.width, area.height});
    erase();
    FormView* active = Windows().Active();
    for (FormView* view : Windows().ShownBottomFirst()) {
      view->LayOutIn(area);
      PaintWindow(windows, *view, view == active && notice == nullptr);
    }
    NoticeLayout notice_layout;
    if (notice != nullptr) {
      notice_layout = LayOutNotice(*notice, area);
      PaintNotice(windows, notice_layout);
    }
    // The bottom line tells which keys do what.
    if (area.height < size.height) {
      const TControl* focused = active != nullptr ? active->Focused() : nullptr;
      const ControlView* focused_view = focused != nullptr ? active->ViewFor(*focused) : nullptr;
      const bool clipped = active != nullptr && active->Clipped();
      screen.Put(0, area.height,
                 notice != nullptr ? NoticeHint(size.width) : WindowHint(focused_view, clipped, size.width));
    }
    if (notice != nullptr) {
      PlaceCursor(NoticeCursorCell(notice_layout), area);
    } else {
      PlaceCursor(active != nullptr ? active->CursorCell() : std::nullopt, area);
    }
    refresh();
    return notice_layout;
  }

  // A click goes by the layout the window was just drawn with.
  void HandleWindowInput(FormView& view, const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Key) {
      PressKey(view, event.code);
      return;
    }
    if (!IsLeftPress(event)) return;
    ClickAt(view, event.col - view.Origin().x, event.row - view.Origin().y);
  }

  std::string executable_path_;
  std::unique_ptr<Terminal> terminal_;
  bool quit_ = false;
};

}  // namespace

std::unique_ptr<WidgetSet> CreateWidgetSet() { return std::make_unique<TtyWidgetSet>(); }

}  // namespace toolkit::tty
