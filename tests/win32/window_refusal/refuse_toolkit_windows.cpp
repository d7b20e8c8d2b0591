// A hook library the driver installs for every program on the desktop: the
// system refuses to create the toolkit's top-level windows, as it does when
// its resources for windows run out. Everything else is created as usual.
#include <windows.h>

#include <cwchar>

extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseToolkitWindows(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    wchar_t class_name[64] = L"";
    GetClassNameW(reinterpret_cast<HWND>(wparam), class_name, 64);
    // A non-zero answer makes CreateWindowEx fail.
    if (std::wcscmp(class_name, L"ToolkitForm") == 0) return 1;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
