// TForm (a top-level window) and TApplication (the one application object,
// owner of every window, keeper of the event loop).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/published.h"

namespace toolkit {

class FormPeer;
class WidgetSet;

class TForm : public TWinControl {
 public:
  static constexpr const char* kClassName = "TForm";
  std::string ClassName() const override { return kClassName; }

  // A window is hidden until shown.
  TForm() { SetVisible(false); }

  // Makes the window visible and brings it to the front.
  void Show();
  // Hides the window; it keeps all its state.
  void Hide();
  // Closing the main window ends the program; any other window is hidden.
  void Close();
  // The player asked to close the window through its frame; closes it only
  // while the window takes input (TControl::AcceptsInput).
  void CloseRequested();

  void SetVisible(bool visible) override;
  // A window's bounds are its client area; the frame lies around it.
  void SetClientSize(TSize size) override;
  void SetBounds(const TRect& bounds) override;

  // Lists the members and handlers the window's description binds by name.
  virtual void DeclarePublished(TPublished& published);

  TForm* AsForm() override { return this; }

  bool AcceptsControls() const override { return true; }
  void DeclareProperties(TPropertyList& properties) override;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) override;
  void DestroyPeer() override;

 private:
  // The peer CreatePeer made, as a window's (null without one).
  FormPeer* WindowPeer() const;

  FormPeer* form_peer_ = nullptr;
};

// Creating a window class that has no stored description while
// RequireDerivedFormResource is set.
class EResNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// When true, every window class must be built from its own stored description.
extern bool RequireDerivedFormResource;

class TApplication : public TComponent {
 public:
  explicit TApplication(std::unique_ptr<WidgetSet> widget_set = nullptr);
  ~TApplication() override;

  std::string ClassName() const override { return "TApplication"; }

  // Keeps the command line main() was started with for Initialize(): the
  // program reads none of it, but the platform may have options of its own.
  void SetCommandLine(int argc, const char* const argv[]);

  // Readies the widget set (the platform's, unless one was given), and makes
  // an error nobody catches end the program with a message to the player.
  void Initialize();

  // Creates a window of class T owned by the application, built from its
  // stored description, hidden; `reference` points to it. The first window
  // created becomes the main window.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    RegisterForm(InsertComponent(std::move(form)));
  }

  // Shows the main window and dispatches events until Terminate().
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  TForm* MainForm() const { return main_form_; }
  const std::vector<TForm*>& Forms() const { return forms_; }

  // The program file's name without directory or extension.
  std::string Title() const;

  // Shows the modal notice; no window takes input until it is dismissed.
  // (Not called MessageBox: <windows.h> would rename that to MessageBoxW in
  // some files and not in others.)
  void ShowNotice(const std::string& text);
  bool ModalNoticeOpen() const { return modal_level_ > 0; }

  // Runs an event handler of a control on `form`: a notice the handler opens
  // belongs to that window.
  template <class Handler>
  void RunHandlerOf(TForm* form, Handler&& handler) {
    struct Scope {
      TForm*& current;
      TForm* previous;
      Scope(TForm*& c, TForm* form) : current(c), previous(c) { current = form; }
      ~Scope() { current = previous; }
    } scope(handling_form_, form);
    handler();
  }

  WidgetSet& Widgets() const;
  bool HasWidgetSet() const { return widget_set_ != nullptr; }

 private:
  void RegisterForm(TForm& form);
  // The window a notice opened now belongs to.
  const TForm* NoticeOwner() const;

  std::unique_ptr<WidgetSet> widget_set_;
  std::vector<std::string> arguments_;
  std::vector<TForm*> forms_;
  TForm* main_form_ = nullptr;
  TForm* handling_form_ = nullptr;
  bool terminated_ = false;
  int modal_level_ = 0;
};

// The application object, made when the toolkit starts.
extern TApplication* Application;

}  // namespace toolkit
