// The C++ face of the page's widget script (page/widgets.js): every native
// element is made, changed and removed through these calls, each element
// known by the number its peer was given.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/types.h"

namespace toolkit::web::page {

// What the player did, as the page queued it.
enum class EventKind { Click = 1, Choose = 2, CloseRequest = 3 };

struct Event {
  EventKind kind;
  int element;
  int argument;  // the chosen answer's position for Choose
};

// Waits (the program sleeps, the page lives on) until the player acts.
Event NextEvent();

void CreateWindow(int window, std::string_view caption);
void CreateButton(int button, int parent, std::string_view caption);
void CreateLabel(int label, int parent, std::string_view caption);
void CreateRadioGroup(int group, int parent, std::string_view caption);
void Remove(int element);

void SetCaption(int element, std::string_view caption);
// Position and size in the parent's client area (for a window: on the screen,
// and the client area's size).
void SetBounds(int element, const TRect& bounds);
void SetVisible(int element, bool visible);
void SetEnabled(int element, bool enabled);

void BringToFront(int window);
// Moves the element behind its siblings that come earlier in the tab order.
void MoveToTabPosition(int element);

// The group's frame: border widths and the caption's band on top, so that
// its client area starts at `client_origin`.
void SetGroupFrame(int group, TPoint client_origin);
void ClearAnswers(int group);
void AddAnswer(int group, std::string_view text);
void PlaceAnswer(int group, int index, const TRect& bounds);
void CheckAnswer(int group, int index);

// Returns after the player dismissed the notice.
void ShowNotice(std::string_view title, std::string_view text);
void ShowFatalError(std::string_view title, std::string_view message);

TSize MeasureText(std::string_view text);
// The address the program was loaded from.
std::string ProgramUrl();

}  // namespace toolkit::web::page
