// The whole quiz played once on the in-memory widget set, start to end, as a
// program of its own: it starts like the real one and ends the real way, so a
// memory checker sees everything the program allocates freed at exit. Built
// without the window descriptions it shows how start-up fails.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "headless_widgetset.h"
#include "project1.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"

namespace {

// Says on standard output when a window first appears and when the player is
// told of a fatal error, so that a test watching from outside can tell.
class ReportingWidgetSet : public toolkit::headless::HeadlessWidgetSet {
 public:
  std::unique_ptr<toolkit::FormPeer> CreateFormPeer(toolkit::TForm& form) override {
    std::printf("window shown: %s\n", form.Name().c_str());
    std::fflush(stdout);
    return HeadlessWidgetSet::CreateFormPeer(form);
  }

  void ReportFatalError(std::string_view title, std::string_view message) override {
    std::printf("fatal error shown: %.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                static_cast<int>(message.size()), message.data());
    std::fflush(stdout);
    HeadlessWidgetSet::ReportFatalError(title, message);
  }
};

}  // namespace

int main() {
  using toolkit::headless::Dismissal;
  auto widget_set = std::make_unique<ReportingWidgetSet>();
  ReportingWidgetSet& player = *widget_set;
  player.Choose("Form1", 0, "RadioGroup1").Click("Form1", "Button1").Dismiss(Dismissal::Ok);
  player.Choose("Form2", 3, "RadioGroup1").Click("Form2", "Button1").Dismiss(Dismissal::Escape);
  player.Choose("Form3", 1, "RadioGroup1")
      .Click("Form3", "Button1")
      .Click("Form3", "Button1")
      .Dismiss(Dismissal::CloseBox);
  player.Choose("Form1", 2, "RadioGroup1").CloseWindow("Form1");
  toolkit::ResetApplication(std::move(widget_set));

  project1::Main();

  for (const std::string& line : player.Journal()) std::printf("%s\n", line.c_str());
  return 0;
}
