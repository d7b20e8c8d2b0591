/*
 * Implements the Windows widget set: it makes native peers for the core's forms and controls, runs
 * the message loop, shows notices, measures text and reads embedded resources. A control's peer
 * goes into the container found in containers_ under the control's parent, so a parent's peer must
 * be made before its children's. The forms_ list, filled by AddForm and emptied by RemoveForm,
 * lets the loop give form windows dialog keyboard handling and lets ShowMessage block the other
 * forms. The message font made at construction is lent to peers through ControlFont, used by
 * MeasureText and deleted at destruction.
 */
#include "win32_widgetset.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"
#include "win32_notice.h"
#include "win32_peers.h"
#include "win32_text.h"

namespace toolkit::win32 {

namespace {

// The returned font is new and owned by the caller; null when the metrics cannot be read, in which
// case MeasureText falls back to DEFAULT_GUI_FONT.
HFONT CreateMessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  return nullptr;
}

}  // namespace

// The standard control classes are registered here, before any peer creates a control window.
Win32WidgetSet::Win32WidgetSet() : instance_(GetModuleHandleW(nullptr)), font_(CreateMessageFont()) {
  INITCOMMONCONTROLSEX common_controls{};
  common_controls.dwSize = sizeof(common_controls);
  common_controls.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&common_controls);
}

// font_ is null when CreateMessageFont failed, so only a created font is deleted.
Win32WidgetSet::~Win32WidgetSet() {
  if (font_ != nullptr) DeleteObject(font_);
}

std::string Win32WidgetSet::ExecutablePath() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // On truncation the returned length equals the buffer size: a 260-character buffer that fills
    // gives 260, which is not below 260, so the buffer grows to 520 and the call repeats. A length
    // of 0 means failure and yields an empty path.
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return WideToUtf8(path);
    }
    path.resize(path.size() * 2);
  }
}

std::unique_ptr<FormPeer> Win32WidgetSet::CreateFormPeer(TForm& form) {
  return std::make_unique<Win32FormPeer>(*this, form);
}

// The core makes a child's peer after its parent's, so the parent's own
// peer is there.
NativeContainer& Win32WidgetSet::ContainerOf(const TControl& control) const {
  NativeContainer* container = containers_.Find(*control.Parent());
  // A parent whose peer holds no others, such as a button, has no entry, and that is reported
  // instead of returning a reference through null.
  if (container == nullptr) throw std::logic_error("a control was put into a control that cannot hold others");
  return *container;
}

std::unique_ptr<ButtonPeer> Win32WidgetSet::CreateButtonPeer(TButton& button, ControlPeer& /*parent*/) {
  // The parent peer argument is unused; the container comes from the core control's own parent.
  return MakeButtonPeer(*this, button, ContainerOf(button));
}

std::unique_ptr<LabelPeer> Win32WidgetSet::CreateLabelPeer(TLabel& label, ControlPeer& /*parent*/) {
  return MakeLabelPeer(*this, label, ContainerOf(label));
}

std::unique_ptr<RadioGroupPeer> Win32WidgetSet::CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& /*parent*/) {
  return MakeRadioGroupPeer(*this, group, ContainerOf(group));
}

void Win32WidgetSet::AddForm(Win32FormPeer& form) { forms_.push_back(&form); }

void Win32WidgetSet::RemoveForm(Win32FormPeer& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
}

Win32FormPeer* Win32WidgetSet::FormOfWindow(HWND window) const {
  const auto found = std::find_if(forms_.begin(), forms_.end(),
                                  [window](const Win32FormPeer* form) { return form->FormWindow() == window; });
  return found == forms_.end() ? nullptr : *found;
}

void Win32WidgetSet::RunLoop() {
  MSG message;
  // GetMessageW returns -1 on error and 0 on WM_QUIT; testing for > 0 ends the loop on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Keyboard input inside a form gets the dialog treatment: Tab, arrows,
    // Space and Enter move among and press the controls.
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // Only messages whose root window belongs to a form get dialog handling; other top-level
    // windows go through normal translation and dispatch.
    if (root != nullptr && FormOfWindow(root) != nullptr && IsDialogMessageW(root, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32WidgetSet::Quit() { PostQuitMessage(0); }

void Win32WidgetSet::ShowMessage(const TForm* owner_form, std::string_view title, std::string_view text) {
  // The notice disables its owner; every other visible window of the program
  // is disabled too, so that none takes input until the notice is gone. Being
  // owned, the notice also adds no task-bar entry of its own.
  HWND owner = owner_form != nullptr ? containers_.Find(*owner_form)->FormWindow() : nullptr;
  // Only windows this call disabled are recorded, so afterwards exactly those are re-enabled and
  // windows already hidden or disabled stay as they were.
  std::vector<HWND> disabled;
  for (const Win32FormPeer* form : forms_) {
    HWND window = form->FormWindow();
    if (window != owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabled.push_back(window);
    }
  }
  ShowNotice(owner, Utf8ToWide(title), Utf8ToWide(text));
  // The forms are re-enabled only after ShowNotice returns.
  for (HWND window : disabled) EnableWindow(window, TRUE);
}

TSize Win32WidgetSet::MeasureText(std::string_view text) const {
  const std::wstring wide = Utf8ToWide(text);
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{0, 0};
  GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
  // An empty text still measures one line high: width 0, height tmHeight of the selected font.
  if (wide.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    size.cy = metrics.tmHeight;
  }
  // The previous font is restored before the screen context is released.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return {size.cx, size.cy};
}

void Win32WidgetSet::ReportFatalError(std::string_view title, std::string_view message) {
  // With no owner, MB_TASKMODAL disables the thread's top-level windows while the box is shown.
  MessageBoxW(nullptr, Utf8ToWide(message).c_str(), Utf8ToWide(title).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

std::optional<std::string_view> Win32WidgetSet::FindRawDataResource(std::string_view name) const {
  const std::wstring wide_name = Utf8ToWide(name);
  HRSRC found = FindResourceW(instance_, wide_name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(instance_, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return std::nullopt;
  // The view points into the loaded module's resource data, which is neither copied nor freed.
  return std::string_view(static_cast<const char*>(bytes), SizeofResource(instance_, found));
}

std::unique_ptr<WidgetSet> CreateWidgetSet() { return std::make_unique<Win32WidgetSet>(); }

}  // namespace toolkit::win32
