/*
 * Holds the named scenarios that main runs against the quiz program. Each quiz scenario starts a
 * RemoteProgram and walks the three question windows in order with shared helpers.
 * ExpectQuestionShown checks each window on arrival. A click or key press on Button1 brings a
 * notice, which ExpectNotice checks and dismisses, and ExpectResultView checks Form1 once it shows
 * the score. The expected texts and geometry come from quiz_windows, converted once to wide
 * strings in kWindows.
 */
#include "scenarios.h"

#include <array>
#include <climits>
#include <vector>

#include "greeting_scenario.h"
#include "quiz_windows.h"
#include "refused_window_scenario.h"
#include "remote_program.h"

namespace quiz_driver {

namespace {

// A question window's facts in the texts Windows shows.
struct QuestionWindow {
  std::wstring title;
  std::wstring question;
  std::array<std::wstring, 4> answers;
  // Taken from the facts' bounds left and top: where the window's frame must appear on screen.
  POINT frame_position;
  // Taken from the facts' bounds width and height, and compared with the client rectangle, not the
  // frame.
  SIZE client_size;
};

QuestionWindow InWindowsTexts(const quiz_windows::QuestionWindow& facts) {
  QuestionWindow window{toolkit::win32::Utf8ToWide(facts.caption),
                        toolkit::win32::Utf8ToWide(facts.question),
                        {},
                        {facts.bounds.left, facts.bounds.top},
                        {facts.bounds.width, facts.bounds.height}};
  // The aggregate above leaves the answers empty; they are converted here one by one.
  for (std::size_t i = 0; i < window.answers.size(); ++i)
    window.answers[i] = toolkit::win32::Utf8ToWide(facts.answers[i]);
  return window;
}

// Built during static initialization from quiz_windows::kWindows, one entry per question in play
// order.
const std::array<QuestionWindow, 3> kWindows{InWindowsTexts(quiz_windows::kWindows[0]),
                                             InWindowsTexts(quiz_windows::kWindows[1]),
                                             InWindowsTexts(quiz_windows::kWindows[2])};

// The question windows' titles; WaitForVisibleForms requires every one but the current window to
// be hidden or absent.
const std::vector<std::wstring> kTitles{L"Form1", L"Form2", L"Form3"};
// Label1 keeps its top-left corner and grows from its stored width.
constexpr POINT kLabelPosition{quiz_windows::kResultLabel.left, quiz_windows::kResultLabel.top};
constexpr int kLabelStoredWidth = quiz_windows::kResultLabel.width;
// Marks a QuizRun question where no answer is clicked, so Button1 is pressed with none chosen.
constexpr int kNoAnswer = -1;

// The notice's title is the program file's name without ".exe".
std::wstring ApplicationTitle(const std::wstring& program_path) {
  // With no separator, find_last_of gives npos and npos + 1 wraps to 0, keeping the whole path;
  // with no dot, rfind's npos keeps the whole name. Example: C:\quiz\project1.exe gives project1.
  std::wstring name = program_path.substr(program_path.find_last_of(L"\\/") + 1);
  return name.substr(0, name.rfind(L'.'));
}

void ExpectOneTaskBarEntry(const RemoteProgram& program, const std::string& when) {
  const int entries = program.TaskBarEntries();
  Expect(entries == 1, "the task bar shows " + std::to_string(entries) + " entries " + when + ", not 1");
}

// Waits for the question window and checks it as the player first sees it.
HWND ExpectQuestionShown(const RemoteProgram& program, const QuestionWindow& window) {
  const std::string name = WideToUtf8(window.title);
  // The window must be the only visible one of the three before its geometry is read.
  program.WaitForVisibleForms(kTitles, window.title);
  HWND form = program.Form(window.title);
  RECT frame{};
  GetWindowRect(form, &frame);
  RECT client{};
  GetClientRect(form, &client);
  Expect(frame.left == window.frame_position.x && frame.top == window.frame_position.y,
         name + " opens at " + std::to_string(frame.left) + "," + std::to_string(frame.top));
  Expect(client.right == window.client_size.cx && client.bottom == window.client_size.cy,
         name + "'s client area is " + std::to_string(client.right) + "x" + std::to_string(client.bottom));
  Expect(IsWindowVisible(program.Control(form, window.question)), name + " does not show its question");
  // LONG_MIN lets the first answer pass; each later answer must sit strictly lower, so two answers
  // on one line fail.
  LONG previous_top = LONG_MIN;
  for (const std::wstring& answer : window.answers) {
    HWND button = program.Control(form, answer);
    Expect(IsWindowVisible(button), name + " hides the answer '" + WideToUtf8(answer) + "'");
    Expect(!IsChecked(button), name + " starts with '" + WideToUtf8(answer) + "' chosen");
    RECT place{};
    GetWindowRect(button, &place);
    Expect(place.top > previous_top, name + " does not list '" + WideToUtf8(answer) + "' below the answer before it");
    previous_top = place.top;
  }
  Expect(IsWindowVisible(program.Control(form, L"Button1")), name + " does not show Button1");
  ExpectOneTaskBarEntry(program, "during the question of " + name);
  return form;
}

void Choose(const RemoteProgram& program, HWND form, const std::wstring& answer) {
  HWND button = program.Control(form, answer);
  // The click is posted, so the wait below covers the time until the program handles it.
  program.Click(button);
  WaitUntil([&] { return IsChecked(button); }, Quoted(answer) + " to be chosen by its click");
}

// Waits for the notice that follows an answer, checks it and dismisses it.
void ExpectNotice(const RemoteProgram& program, HWND form, const std::wstring& program_path, const wchar_t* text,
                  Dismissal how) {
  const NoticeSeen notice = program.WaitForNotice();
  const std::string expected = Quoted(text);
  Expect(notice.title == ApplicationTitle(program_path),
         "the notice " + expected + " is titled '" + WideToUtf8(notice.title) + "'");
  // Exactly one text, equal to the expected sentence; the failure message names what was there
  // instead and how many texts there were.
  Expect(notice.texts == std::vector<std::wstring>{text},
         "the notice says " + (notice.texts.empty() ? std::string("nothing") : Quoted(notice.texts[0])) + " (" +
             std::to_string(notice.texts.size()) + " texts), expected " + expected);
  Expect(notice.buttons == std::vector<std::wstring>{L"OK"},
         "the notice " + expected + " has " + std::to_string(notice.buttons.size()) + " buttons, not just OK");
  Expect(notice.icons == 0, "the notice " + expected + " shows an icon");
  // The dialog may show itself a moment before it disables its owner.
  WaitUntil([&] { return !IsWindowEnabled(form); }, "the question window to refuse input under the notice " + expected);
  // The disabled question window and the notice together must still give only one task bar entry.
  ExpectOneTaskBarEntry(program, "while the notice " + expected + " is open");
  program.Dismiss(notice, how);
}

void ExpectResultView(const RemoteProgram& program, HWND label, const wchar_t* first_answer, int score) {
  program.WaitForVisibleForms(kTitles, L"Form1");
  HWND form = program.Form(L"Form1");
  // Example: a score of 2 expects Sie haben 2 Punkte erreicht!
  const std::wstring expected = L"Sie haben " + std::to_wstring(score) + L" Punkte erreicht!";
  Expect(Text(label) == expected, "Label1 reads '" + WideToUtf8(Text(label)) + "'");
  Expect(IsWindowVisible(label), "Label1 is hidden in the result view");
  RECT place{};
  GetWindowRect(label, &place);
  // The rectangle's two corners are mapped from screen coordinates to Form1's client coordinates,
  // so the label's place can be compared with its stored one.
  MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&place), 2);
  Expect(place.left == kLabelPosition.x && place.top == kLabelPosition.y,
         "Label1 moved to " + std::to_string(place.left) + "," + std::to_string(place.top));
  // A width above the stored one shows the label grew to hold the sentence.
  Expect(place.right - place.left > kLabelStoredWidth, "Label1 did not widen for the result sentence");
  Expect(!IsWindowVisible(program.Control(form, L"Button1")), "Button1 is still shown in the result view");
  // Checked only when the run clicked an answer in the first window; Form1 shows the result and
  // must still hold that choice.
  if (first_answer != nullptr) {
    Expect(IsChecked(program.Control(form, first_answer)), "the result view lost the first answer");
  }
  ExpectOneTaskBarEntry(program, "in the result view");
}

void CloseAndExpectExit(RemoteProgram& program, HWND form, const std::string& what) {
  program.CloseWindow(form);
  // Closing through the frame must end the whole program with status 0, not just hide the window.
  const DWORD status = program.WaitForExit();
  Expect(status == 0, "closing " + what + " ends the program with status " + std::to_string(status));
}

struct QuizRun {
  std::array<int, 3> answers;  // index into each window's answers, or kNoAnswer
  std::array<Dismissal, 3> dismissals;
  std::array<const wchar_t*, 3> notices;
  // The points expected in the result sentence; in the table it equals the number of Korrekt
  // notices.
  int score;
};

// The run is copied into the returned scenario, so the table's temporaries need not outlive it.
Scenario PlayQuiz(QuizRun run) {
  return [run](const std::wstring& program_path) {
    RemoteProgram program(program_path);
    HWND label = nullptr;
    for (std::size_t question = 0; question < kWindows.size(); ++question) {
      const QuestionWindow& window = kWindows[question];
      HWND form = ExpectQuestionShown(program, window);
      // Label1 is looked up once on Form1, the first question window, and the same handle is
      // checked later in the result view on Form1.
      if (question == 0) label = program.Control(form, L"Label1");
      if (question == 0) Expect(!IsWindowVisible(label), "Label1 is shown during the first question");
      // With kNoAnswer nothing is clicked before Button1.
      if (run.answers[question] != kNoAnswer) Choose(program, form, window.answers[run.answers[question]]);
      program.Click(program.Control(form, L"Button1"));
      // The dismissal comes from the run, so each scenario closes its notices its own way.
      ExpectNotice(program, form, program_path, run.notices[question], run.dismissals[question]);
    }
    // Example: answers {0, 0, 1} expect Form1's first answer still checked in the result view;
    // kNoAnswer expects nothing.
    const wchar_t* first_answer = run.answers[0] == kNoAnswer ? nullptr : kWindows[0].answers[run.answers[0]].c_str();
    ExpectResultView(program, label, first_answer, run.score);
    CloseAndExpectExit(program, program.Form(L"Form1"), "the result view");
  };
}

constexpr const wchar_t* kRight = L"Korrekt";
constexpr const wchar_t* kWrong = L"Falsch";

// Answers the questions before window `closed` without choosing anything,
// then closes that window through its frame.
Scenario CloseQuestionWindow(std::size_t closed) {
  // Example: closed 2 presses Button1 with nothing chosen on Form1 and Form2, each time expecting
  // Falsch, then closes Form3 through its frame.
  return [closed](const std::wstring& program_path) {
    RemoteProgram program(program_path);
    for (std::size_t question = 0; question < closed; ++question) {
      HWND form = ExpectQuestionShown(program, kWindows[question]);
      program.Click(program.Control(form, L"Button1"));
      ExpectNotice(program, form, program_path, kWrong, Dismissal::OkButton);
    }
    HWND form = ExpectQuestionShown(program, kWindows[closed]);
    CloseAndExpectExit(program, form, WideToUtf8(kWindows[closed].title) + " during its question");
  };
}

void WaitForFocus(const RemoteProgram& program, HWND window, const std::string& what) {
  WaitUntil([&] { return program.FocusedWindow() == window; }, what + " to have the keyboard focus");
}

void WaitForChosen(const RemoteProgram& program, HWND form, const QuestionWindow& window, int index) {
  HWND chosen = program.Control(form, window.answers[index]);
  WaitUntil([&] { return IsChecked(chosen); }, Quoted(window.answers[index]) + " to be chosen by key");
  // All four answers are checked, so an arrow key that checks one answer without unchecking the
  // previous one fails.
  for (int other = 0; other < 4; ++other) {
    Expect(IsChecked(program.Control(form, window.answers[other])) == (other == index),
           "after the arrow keys, '" + WideToUtf8(window.answers[other]) + "' is " +
               (other == index ? "not chosen" : "chosen as well"));
  }
}

// The whole quiz by keyboard alone, as in any Windows dialog: the first
// answer has the focus, arrows move among the answers and choose, Tab goes on
// to the button, Space and Enter press it and Enter and Escape close notices.
void PlayByKeyboard(const std::wstring& program_path) {
  RemoteProgram program(program_path);
  HWND form = ExpectQuestionShown(program, kWindows[0]);
  HWND label = program.Control(form, L"Label1");
  // The first answer must hold the focus without being checked, since ExpectQuestionShown has just
  // found it unchecked.
  WaitForFocus(program, program.Control(form, kWindows[0].answers[0]), "the first answer of Form1");
  program.PressKey(VK_DOWN);
  WaitForChosen(program, form, kWindows[0], 1);
  program.PressKey(VK_UP);
  WaitForChosen(program, form, kWindows[0], 0);
  program.PressKey(VK_TAB);
  WaitForFocus(program, program.Control(form, L"Button1"), "Button1 of Form1");
  // Space on the focused button presses it; the first answer, chosen back by the up arrow, must
  // give Korrekt.
  program.PressKey(VK_SPACE);
  ExpectNotice(program, form, program_path, kRight, Dismissal::EnterKey);

  form = ExpectQuestionShown(program, kWindows[1]);
  WaitForFocus(program, program.Control(form, kWindows[1].answers[0]), "the first answer of Form2");
  // Nothing is chosen on Form2, so Enter on Button1 must bring Falsch.
  program.PressKey(VK_TAB);
  WaitForFocus(program, program.Control(form, L"Button1"), "Button1 of Form2");
  program.PressKey(VK_RETURN);
  ExpectNotice(program, form, program_path, kWrong, Dismissal::EscapeKey);

  form = ExpectQuestionShown(program, kWindows[2]);
  WaitForFocus(program, program.Control(form, kWindows[2].answers[0]), "the first answer of Form3");
  program.PressKey(VK_DOWN);
  WaitForChosen(program, form, kWindows[2], 1);
  program.PressKey(VK_TAB);
  program.PressKey(VK_RETURN);
  ExpectNotice(program, form, program_path, kRight, Dismissal::OkButton);

  // Two right answers, on Form1 and Form3, make a score of 2.
  ExpectResultView(program, label, kWindows[0].answers[0].c_str(), 2);
  CloseAndExpectExit(program, program.Form(L"Form1"), "the result view");
}

// The quiz by mouse, with clicks made as the system's own pointer input
// rather than messages to the controls.
void PlayByMouse(const std::wstring& program_path) {
  RemoteProgram program(program_path);
  // Answer indexes for each window in order; the expected notices and the score of 2 follow from
  // them.
  const std::array<int, 3> answers{0, 2, 1};
  const std::array<const wchar_t*, 3> notices{kRight, kWrong, kRight};
  HWND label = nullptr;
  for (std::size_t question = 0; question < kWindows.size(); ++question) {
    const QuestionWindow& window = kWindows[question];
    HWND form = ExpectQuestionShown(program, window);
    if (question == 0) label = program.Control(form, L"Label1");
    HWND answer = program.Control(form, window.answers[answers[question]]);
    // Real pointer input lands on whatever window is under the point, unlike the posted clicks of
    // the other scenarios, so the answer has to be on screen.
    ClickWithMouse(answer);
    WaitUntil([&] { return IsChecked(answer); }, Quoted(window.answers[answers[question]]) + " to be chosen");
    ClickWithMouse(program.Control(form, L"Button1"));
    const NoticeSeen notice = program.WaitForNotice();
    Expect(notice.texts == std::vector<std::wstring>{notices[question]}, "the notice after the mouse click on " +
                                                                             WideToUtf8(window.title) + " is not '" +
                                                                             WideToUtf8(notices[question]) + "'");
    // The notice's OK is clicked with the pointer too; the wait below accepts the notice either
    // destroyed or hidden.
    ClickWithMouse(program.Control(notice.window, L"OK"));
    WaitUntil([&] { return !IsWindow(notice.window) || !IsWindowVisible(notice.window); }, "the notice to close");
  }
  ExpectResultView(program, label, kWindows[0].answers[0].c_str(), 2);
  CloseAndExpectExit(program, program.Form(L"Form1"), "the result view");
}

}  // namespace

const std::map<std::string, Scenario>& Scenarios() {
  using enum Dismissal;
  // Built once on first call; the keys are the SCENARIO names main looks up and lists, in the
  // map's sorted order. Example: all_right chooses answers 0, 0, 1 and expects Korrekt three times
  // and 3 points.
  static const std::map<std::string, Scenario> kScenarios{
      {"all_right", PlayQuiz({{0, 0, 1}, {OkButton, OkButton, OkButton}, {kRight, kRight, kRight}, 3})},
      {"all_wrong", PlayQuiz({{3, 2, 3}, {EscapeKey, EscapeKey, EscapeKey}, {kWrong, kWrong, kWrong}, 0})},
      {"one_right", PlayQuiz({{1, 0, 2}, {CloseBox, CloseBox, CloseBox}, {kWrong, kRight, kWrong}, 1})},
      {"no_answer_chosen", PlayQuiz({{kNoAnswer, 0, 1}, {OkButton, EnterKey, OkButton}, {kWrong, kRight, kRight}, 2})},
      {"third_window_first_answer_wrong",
       PlayQuiz({{0, 0, 0}, {OkButton, OkButton, OkButton}, {kRight, kRight, kWrong}, 2})},
      {"close_first_window", CloseQuestionWindow(0)},
      {"close_second_window", CloseQuestionWindow(1)},
      {"close_third_window", CloseQuestionWindow(2)},
      {"keyboard", PlayByKeyboard},
      {"mouse", PlayByMouse},
      {"window_refused_german", ExpectRefusedWindowInGerman},
      {"window_refused_english", ExpectRefusedWindowInEnglish},
      {"greeting", PlayGreeting},
  };
  return kScenarios;
}

}  // namespace quiz_driver
