/*
 * Starts the program while a desktop-wide hook refuses the toolkit's windows, then checks the
 * error box the program shows instead of its first window. The box must hold one text that begins
 * with the given sentence, be titled project1 and show one icon. OK dismisses it, and the program
 * must then end with status 1. The German and English entry points differ only in the sentence
 * they expect.
 */
#include "refused_window_scenario.h"

#include "remote_program.h"

namespace quiz_driver {

namespace {

// Windows of the toolkit's class refused on the whole desktop while it lives,
// by the hook library beside the driver.
class WindowRefusal {
 public:
  // Throws from Expect if the library or its exported hook procedure is missing, in which case no
  // hook is left installed.
  WindowRefusal() {
    library_ = LoadLibraryW(L"refuse_toolkit_windows.dll");
    Expect(library_ != nullptr, "cannot load refuse_toolkit_windows.dll beside the driver");
    const auto hook =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library_, "RefuseToolkitWindows")));
    // Thread id 0 makes the CBT hook global, so the library is loaded into the program's process
    // too; the hook has to be in place before the program starts.
    hook_ = hook != nullptr ? SetWindowsHookExW(WH_CBT, hook, library_, 0) : nullptr;
    Expect(hook_ != nullptr, "cannot install the hook that refuses the program's windows (Windows error " +
                                 std::to_string(GetLastError()) + ")");
  }
  // Unhooks only a hook that was actually installed, then releases the library.
  ~WindowRefusal() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    FreeLibrary(library_);
  }
  WindowRefusal(const WindowRefusal&) = delete;
  WindowRefusal& operator=(const WindowRefusal&) = delete;

 private:
  HMODULE library_ = nullptr;
  HHOOK hook_ = nullptr;
};

// `sentence` is how the box begins; the Windows error's number follows.
void ExpectRefusedWindow(const std::wstring& program_path, const std::wstring& sentence) {
  // Declared before the program, so it is destroyed after it: the refusal holds until the program
  // has ended or been terminated.
  const WindowRefusal refusal;
  RemoteProgram program(program_path);
  const NoticeSeen box = program.WaitForNotice();
  // An empty text list reads as 'nothing' in the failure message instead of indexing texts[0].
  const std::string said = box.texts.empty() ? std::string("nothing") : Quoted(box.texts[0]);
  Expect(box.texts.size() == 1 && box.texts[0].starts_with(sentence),
         "the error box says " + said + ", not '" + WideToUtf8(sentence) + "…'");
  Expect(box.title == L"project1", "the error box is titled '" + WideToUtf8(box.title) + "'");
  Expect(box.icons == 1, "the error box shows " + std::to_string(box.icons) + " icons, not the error icon");
  program.Dismiss(box, Dismissal::OkButton);
  const DWORD status = program.WaitForExit();
  Expect(status == 1, "the program ends with status " + std::to_string(status) + ", not 1, after its error box");
}

}  // namespace

void ExpectRefusedWindowInGerman(const std::wstring& program_path) {
  ExpectRefusedWindow(program_path, L"das Fenster \u00bbForm1\u00ab l\u00e4sst sich nicht erstellen (Windows-Fehler ");
}

void ExpectRefusedWindowInEnglish(const std::wstring& program_path) {
  ExpectRefusedWindow(program_path, L"cannot create the window 'Form1' (Windows error ");
}

}  // namespace quiz_driver
