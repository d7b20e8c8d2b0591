/*
 * Binds the page calls to the page's QuizWidgets script through Emscripten. Each EM_JS function
 * runs its JavaScript body on the page. Each wrapper in toolkit::web::page passes a text as its
 * pointer and byte length, a rectangle as four ints, or a point as two. NextEvent and ShowNotice
 * use EM_ASYNC_JS, so the C++ call waits on the script's promise while the page keeps running.
 * ProgramUrl takes a string the script allocated with _malloc and frees it.
 */
#include "page_bridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Texts cross as a pointer and a byte count: a std::string_view need not end in
// a zero byte.
EM_ASYNC_JS(int, quiz_next_event, (int* element, int* argument), {
  const event = await QuizWidgets.nextEvent();
  HEAP32[element >> 2] = event.element;
  HEAP32[argument >> 2] = event.argument;
  return event.kind;
});
// UTF8ToString reads at most `length` bytes from the heap, but it stops early at a zero byte
// inside the text. The other text calls below read their texts the same way.
EM_JS(void, quiz_create_window, (int id, const char* caption, int length), {
  QuizWidgets.createWindow(id, UTF8ToString(caption, length));
});
EM_JS(void, quiz_create_button, (int id, int parent, const char* caption, int length), {
  QuizWidgets.createButton(id, parent, UTF8ToString(caption, length));
});
EM_JS(void, quiz_create_label, (int id, int parent, const char* caption, int length), {
  QuizWidgets.createLabel(id, parent, UTF8ToString(caption, length));
});
EM_JS(void, quiz_create_radio_group, (int id, int parent, const char* caption, int length), {
  QuizWidgets.createRadioGroup(id, parent, UTF8ToString(caption, length));
});
EM_JS(void, quiz_remove, (int id), { QuizWidgets.remove(id); });
EM_JS(void, quiz_set_caption, (int id, const char* caption, int length), {
  QuizWidgets.setCaption(id, UTF8ToString(caption, length));
});
// A rectangle crosses as TRect's left, top, width and height, in that order.
EM_JS(void, quiz_set_bounds, (int id, int left, int top, int width, int height), {
  QuizWidgets.setBounds(id, left, top, width, height);
});
EM_JS(void, quiz_set_visible, (int id, bool visible), { QuizWidgets.setVisible(id, visible); });
EM_JS(void, quiz_set_enabled, (int id, bool enabled), { QuizWidgets.setEnabled(id, enabled); });
EM_JS(void, quiz_bring_to_front, (int id), { QuizWidgets.bringToFront(id); });
EM_JS(void, quiz_move_to_tab_position, (int id), { QuizWidgets.moveToTabPosition(id); });
EM_JS(void, quiz_set_group_frame, (int id, int x, int y), { QuizWidgets.setGroupFrame(id, x, y); });
EM_JS(void, quiz_clear_answers, (int id), { QuizWidgets.clearAnswers(id); });
EM_JS(void, quiz_add_answer, (int id, const char* text, int length), {
  QuizWidgets.addAnswer(id, UTF8ToString(text, length));
});
EM_JS(void, quiz_place_answer, (int id, int index, int left, int top, int width, int height), {
  QuizWidgets.placeAnswer(id, index, left, top, width, height);
});
EM_JS(void, quiz_check_answer, (int id, int index), { QuizWidgets.checkAnswer(id, index); });
// The body awaits the script's promise, so the C++ call returns only once that promise settles.
EM_ASYNC_JS(void, quiz_show_notice, (const char* title, int title_length, const char* text, int text_length), {
  await QuizWidgets.showNotice(UTF8ToString(title, title_length), UTF8ToString(text, text_length));
});
// This is plain EM_JS, so the call returns as soon as showFatalError returns, without waiting for
// the player.
EM_JS(void, quiz_show_fatal_error, (const char* title, int title_length, const char* text, int text_length), {
  QuizWidgets.showFatalError(UTF8ToString(title, title_length), UTF8ToString(text, text_length));
});
// The results are written through HEAP32 at the given addresses. `>> 2` turns a byte address into
// the index of a 32-bit word, which suits the int fields passed in.
EM_JS(void, quiz_measure_text, (const char* text, int length, int* width, int* height), {
  const size = QuizWidgets.measureText(UTF8ToString(text, length));
  HEAP32[width >> 2] = size.width;
  HEAP32[height >> 2] = size.height;
});
// The URL is resolved against the document's base URI. lengthBytesUTF8 leaves out the terminating
// zero, hence the + 1; the caller frees the buffer.
EM_JS(char*, quiz_program_url, (), {
  const url = new URL(Module.thisProgram, document.baseURI).href;
  const size = lengthBytesUTF8(url) + 1;
  const buffer = _malloc(size);
  stringToUTF8(url, buffer, size);
  return buffer;
});

namespace toolkit::web::page {

namespace {
// Counts UTF-8 bytes, not characters, as the script calls expect.
int Length(std::string_view text) { return static_cast<int>(text.size()); }
}  // namespace

// The kind comes back as the return value and the other two fields through the pointers. The kind
// is cast to EventKind unchecked, with 1 to 3 naming the kinds.
Event NextEvent() {
  int element = 0;
  int argument = 0;
  const int kind = quiz_next_event(&element, &argument);
  return {static_cast<EventKind>(kind), element, argument};
}

void CreateWindow(int window, std::string_view caption) { quiz_create_window(window, caption.data(), Length(caption)); }
void CreateButton(int button, int parent, std::string_view caption) {
  quiz_create_button(button, parent, caption.data(), Length(caption));
}
void CreateLabel(int label, int parent, std::string_view caption) {
  quiz_create_label(label, parent, caption.data(), Length(caption));
}
void CreateRadioGroup(int group, int parent, std::string_view caption) {
  quiz_create_radio_group(group, parent, caption.data(), Length(caption));
}
void Remove(int element) { quiz_remove(element); }

void SetCaption(int element, std::string_view caption) { quiz_set_caption(element, caption.data(), Length(caption)); }
void SetBounds(int element, const TRect& bounds) {
  quiz_set_bounds(element, bounds.left, bounds.top, bounds.width, bounds.height);
}
void SetVisible(int element, bool visible) { quiz_set_visible(element, visible); }
void SetEnabled(int element, bool enabled) { quiz_set_enabled(element, enabled); }

void BringToFront(int window) { quiz_bring_to_front(window); }
void MoveToTabPosition(int element) { quiz_move_to_tab_position(element); }

void SetGroupFrame(int group, TPoint client_origin) { quiz_set_group_frame(group, client_origin.x, client_origin.y); }
void ClearAnswers(int group) { quiz_clear_answers(group); }
void AddAnswer(int group, std::string_view text) { quiz_add_answer(group, text.data(), Length(text)); }
void PlaceAnswer(int group, int index, const TRect& bounds) {
  quiz_place_answer(group, index, bounds.left, bounds.top, bounds.width, bounds.height);
}
void CheckAnswer(int group, int index) { quiz_check_answer(group, index); }

void ShowNotice(std::string_view title, std::string_view text) {
  quiz_show_notice(title.data(), Length(title), text.data(), Length(text));
}
void ShowFatalError(std::string_view title, std::string_view message) {
  quiz_show_fatal_error(title.data(), Length(title), message.data(), Length(message));
}

TSize MeasureText(std::string_view text) {
  TSize size;
  quiz_measure_text(text.data(), Length(text), &size.width, &size.height);
  return size;
}

std::string ProgramUrl() {
  // std::free pairs with the script's _malloc. The unique_ptr releases the buffer after the
  // returned std::string has copied it, and also if that copy throws.
  const std::unique_ptr<char, decltype(&std::free)> url(quiz_program_url(), &std::free);
  return url.get();
}

}  // namespace toolkit::web::page
