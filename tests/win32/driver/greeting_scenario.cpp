/*
 * Plays the greeting program from outside through RemoteProgram. The greeting window must show
 * alone, and its button brings the farewell window alone; the farewell button brings a notice.
 * That notice must carry the expected title and the goodbye sentence as its only text. Enter
 * closes it, and the program must then end with status 0.
 */
#include "greeting_scenario.h"

#include <vector>

#include "greeting_facts.h"
#include "remote_program.h"

namespace quiz_driver {

using toolkit::win32::Utf8ToWide;

void PlayGreeting(const std::wstring& program_path) {
  using namespace greeting_facts;
  const std::wstring greeting = Utf8ToWide(kGreeting.caption);
  const std::wstring farewell = Utf8ToWide(kFarewell.caption);
  RemoteProgram program(program_path);

  // Both titles are passed so that the step fails while the other window is still visible, not
  // only when the expected one is missing.
  program.WaitForVisibleForms({greeting, farewell}, greeting);
  program.Click(program.Control(program.Form(greeting), Utf8ToWide(kGreeting.button)));
  program.WaitForVisibleForms({greeting, farewell}, farewell);
  program.Click(program.Control(program.Form(farewell), Utf8ToWide(kFarewell.button)));

  const NoticeSeen notice = program.WaitForNotice();
  Expect(notice.title == Utf8ToWide(kNoticeTitle), "the notice is titled '" + WideToUtf8(notice.title) + "'");
  Expect(notice.texts == std::vector<std::wstring>{Utf8ToWide(kGoodbye)},
         "the notice does not say just '" + std::string(kGoodbye) + "'");
  program.Dismiss(notice, Dismissal::EnterKey);

  const DWORD status = program.WaitForExit();
  Expect(status == 0, "the program ends with status " + std::to_string(status) + " after its notice");
}

}  // namespace quiz_driver
