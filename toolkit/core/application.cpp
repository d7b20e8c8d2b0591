#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "toolkit/platform/description.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/program_end.h"
#include "toolkit/platform/translation.h"

namespace toolkit {

bool RequireDerivedFormResource = false;
TApplication* Application = nullptr;

namespace {

std::unique_ptr<TApplication>& ApplicationObject() {
  static std::unique_ptr<TApplication> object;
  return object;
}

// An error nobody caught (a window that cannot be built, say) ends the program
// with a message that says what went wrong, after releasing every window so
// that the screen or terminal is left as it was.
[[noreturn]] void ReportUncaughtError() {
  std::string message = Tr("unknown error");
  if (auto error = std::current_exception()) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
  }
  if (Application != nullptr && Application->HasWidgetSet()) {
    Application->Widgets().ReportFatalError(Application->Title(), message);
  }
  EndOnError(message);
}

// The toolkit's start: the application object exists before the program's
// first line runs.
const bool kToolkitStarted = [] {
  ApplicationObject() = std::make_unique<TApplication>();
  Application = ApplicationObject().get();
  return true;
}();

}  // namespace

void ResetApplication(std::unique_ptr<WidgetSet> widget_set) {
  FinalizeApplication();
  RequireDerivedFormResource = false;
  ApplicationObject() = std::make_unique<TApplication>(std::move(widget_set));
  Application = ApplicationObject().get();
}

void FinalizeApplication() {
  Application = nullptr;
  ApplicationObject().reset();
}

TApplication::TApplication(std::unique_ptr<WidgetSet> widget_set) : widget_set_(std::move(widget_set)) {}

TApplication::~TApplication() {
  // The windows go before the widget set their native peers belong to.
  forms_.clear();
  main_form_ = nullptr;
  DestroyComponents();
}

void TApplication::SetCommandLine(int argc, const char* const argv[]) {
  arguments_.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void TApplication::Initialize() {
  // Only a program that starts the application ends this way; anything else
  // that links the toolkit (a test runner, say) keeps its own handler.
  std::set_terminate(ReportUncaughtError);
  if (widget_set_ == nullptr) {
    // The platform's start records the running program itself, before it
    // can write a line.
    widget_set_ = StartPlatform(arguments_);
  } else {
    SetRunningProgram(widget_set_->ExecutablePath());
  }
}

void TApplication::RegisterForm(TForm& form) {
  if (widget_set_ != nullptr) widget_set_->BetweenStartSteps();
  InitInheritedComponent(form);
  forms_.push_back(&form);
  if (main_form_ == nullptr) main_form_ = &form;
}

void TApplication::Run() {
  if (main_form_ != nullptr && !terminated_) {
    Widgets().BetweenStartSteps();
    main_form_->Show();
    if (!terminated_) Widgets().RunLoop();
  }
  // Widget sets keep global state of their own that is torn down at exit;
  // the windows must go before it does, so they are released first.
  static const bool kFinalizeAtExit = [] { return std::atexit(FinalizeApplication) == 0; }();
  (void)kFinalizeAtExit;
}

void TApplication::Terminate() {
  terminated_ = true;
  if (widget_set_ != nullptr) widget_set_->Quit();
}

std::string TApplication::Title() const {
  if (widget_set_ == nullptr) return {};
  return ProgramNameOf(widget_set_->ExecutablePath());
}

void TApplication::ShowNotice(const std::string& text) {
  struct ModalScope {
    int& level;
    explicit ModalScope(int& l) : level(l) { ++level; }
    ~ModalScope() { --level; }
  } scope(modal_level_);
  Widgets().ShowMessage(NoticeOwner(), Title(), text);
}

// The window whose handler opens the notice; one the program opens on its
// own belongs to the main window, or else to the first window that shows.
const TForm* TApplication::NoticeOwner() const {
  if (handling_form_ != nullptr && handling_form_->Visible()) return handling_form_;
  if (main_form_ != nullptr && main_form_->Visible()) return main_form_;
  for (const TForm* form : forms_) {
    if (form->Visible()) return form;
  }
  return nullptr;
}

WidgetSet& TApplication::Widgets() const {
  if (widget_set_ == nullptr) {
    throw std::logic_error("the application object is not initialised: call Application->Initialize() first");
  }
  return *widget_set_;
}

}  // namespace toolkit
