#include "toolkit/forms.h"

#include <algorithm>
#include <cctype>

#include "toolkit/platform/widgetset.h"

namespace toolkit {

void TForm::Show() {
  SetVisible(true);
  if (FormPeer* peer = WindowPeer()) peer->BringToFront();
}

void TForm::Hide() { SetVisible(false); }

void TForm::Close() {
  Hide();
  if (Application == nullptr) return;
  const auto& forms = Application->Forms();
  const bool none_left = std::none_of(forms.begin(), forms.end(), [](const TForm* form) { return form->Visible(); });
  // Closing the main window ends the program; so does closing the last visible
  // window, since a program without any window could never be ended by the player.
  if (this == Application->MainForm() || none_left) Application->Terminate();
}

void TForm::CloseRequested() {
  if (!AcceptsInput()) return;
  Close();
}

void TForm::SetVisible(bool visible) {
  if (visible) HandleNeeded();
  TWinControl::SetVisible(visible);
}

void TForm::SetClientSize(TSize size) { SetBoundsAndClientSize({Left(), Top(), size.width, size.height}, size); }

void TForm::SetBounds(const TRect& bounds) { SetBoundsAndClientSize(bounds, {bounds.width, bounds.height}); }

void TForm::DeclarePublished(TPublished& /*published*/) {}

void TForm::DeclareProperties(TPropertyList& properties) {
  TWinControl::DeclareProperties(properties);
  // The version of the toolkit a description was written for. No widget set
  // needs it; it is still checked, so that a mangled header line of a
  // description is caught like any other typo.
  properties.Add({"ToolkitVersion",
                  TStringSetter{[](const std::string& version) {
                                  return !version.empty() && std::all_of(version.begin(), version.end(), [](char c) {
                                    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
                                  });
                                },
                                "a version such as '1.8.4.0'"}});
}

std::unique_ptr<ControlPeer> TForm::CreatePeer(WidgetSet& widget_set, ControlPeer* /*parent_peer*/) {
  std::unique_ptr<FormPeer> peer = widget_set.CreateFormPeer(*this);
  form_peer_ = peer.get();
  return peer;
}

void TForm::DestroyPeer() {
  form_peer_ = nullptr;
  TWinControl::DestroyPeer();
}

FormPeer* TForm::WindowPeer() const {
  if (form_peer_ == nullptr && Peer() != nullptr) RefusePeerKind();
  return form_peer_;
}

}  // namespace toolkit
