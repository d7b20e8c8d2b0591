/*
 * Runs a modal notice on the test thread while a second thread plays it: that thread finds the
 * notice, runs the caller's check and dismisses it, and any exception it throws becomes a test
 * failure.
 */
#include "win32_fixture.h"

#include <thread>

inspection::NoticeSeen Win32Test::PlayNotice(const std::function<void()>& open, inspection::Dismissal how,
                                             const std::function<void()>& while_open) {
  const DWORD notice_thread = GetCurrentThreadId();
  inspection::NoticeSeen seen;
  std::string failure;
  std::thread player([&] {
    try {
      seen = inspection::WaitForNotice(GetCurrentProcessId());
      if (while_open) while_open();
      inspection::Dismiss(seen, how, notice_thread);
    } catch (const std::exception& error) {
      failure = error.what();
      // Frees the test thread, which sits in the notice.
      for (HWND window : inspection::TopLevelWindowsOf(GetCurrentProcessId())) {
        // Closes every top-level dialog of the system dialog class #32770, so that open() returns
        // and join() does not wait forever.
        if (inspection::ClassName(window) == L"#32770") PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
    }
  });
  open();
  player.join();
  EXPECT_EQ(failure, "");
  return seen;
}
