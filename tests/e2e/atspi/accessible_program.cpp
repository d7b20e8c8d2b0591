#include "accessible_program.h"

namespace atspi_e2e {

namespace {

std::shared_ptr<AtspiAccessible> Own(AtspiAccessible* object) {
  return std::shared_ptr<AtspiAccessible>(object, [](AtspiAccessible* o) {
    if (o != nullptr) g_object_unref(o);
  });
}

// Whether any call of a reading failed: the program did not answer in
// time, or an object went away while it was being read.
class Errors {
 public:
  ~Errors() { Note(); }
  // For the next call.
  GError** Next() {
    Note();
    return &error_;
  }
  bool Failed() {
    Note();
    return failed_;
  }

 private:
  void Note() {
    if (error_ == nullptr) return;
    failed_ = true;
    g_clear_error(&error_);
  }

  GError* error_ = nullptr;
  bool failed_ = false;
};

std::string TakeString(gchar* text) {
  std::string result = text != nullptr ? text : "";
  g_free(text);
  return result;
}

// Stops at the first failed call: a program that does not answer would make
// every further call wait for its time-out too.
Element Read(std::shared_ptr<AtspiAccessible> object, Errors& error) {
  Element element;
  element.role = atspi_accessible_get_role(object.get(), error.Next());
  element.name = TakeString(atspi_accessible_get_name(object.get(), error.Next()));
  if (error.Failed()) return element;
  if (AtspiStateSet* states = atspi_accessible_get_state_set(object.get())) {
    element.showing = atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    element.checked = atspi_state_set_contains(states, ATSPI_STATE_CHECKED);
    element.active = atspi_state_set_contains(states, ATSPI_STATE_ACTIVE);
    element.focused = atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
    g_object_unref(states);
  }
  element.object = object;
  if (!element.showing) return element;
  if (AtspiComponent* component = atspi_accessible_get_component_iface(object.get())) {
    if (AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, error.Next())) {
      element.extents = {rect->x, rect->y, rect->width, rect->height};
      g_free(rect);
    }
    g_object_unref(component);
  }
  const int count = atspi_accessible_get_child_count(object.get(), error.Next());
  for (int i = 0; i < count && !error.Failed(); ++i) {
    if (auto child = Own(atspi_accessible_get_child_at_index(object.get(), i, error.Next()))) {
      element.children.push_back(Read(child, error));
    }
  }
  return element;
}

// Every application on the bus, the most recently registered last.
std::vector<std::shared_ptr<AtspiAccessible>> Applications() {
  std::vector<std::shared_ptr<AtspiAccessible>> applications;
  auto desktop = Own(atspi_get_desktop(0));
  if (!desktop) return applications;
  // Read afresh every time: the client library's cache only follows events,
  // which a test that does not spin a main loop never receives.
  atspi_accessible_set_cache_mask(desktop.get(), ATSPI_CACHE_NONE);
  Errors error;
  const int count = atspi_accessible_get_child_count(desktop.get(), error.Next());
  for (int i = 0; i < count; ++i) {
    auto application = Own(atspi_accessible_get_child_at_index(desktop.get(), i, error.Next()));
    if (!application) continue;
    atspi_accessible_set_cache_mask(application.get(), ATSPI_CACHE_NONE);
    applications.push_back(application);
  }
  return applications;
}

std::string NameOf(AtspiAccessible* object) {
  Errors error;
  return TakeString(atspi_accessible_get_name(object, error.Next()));
}

// The most recently registered application of that name: one that has just
// ended may still be listed for a moment.
std::shared_ptr<AtspiAccessible> FindApplication(const std::string& name) {
  std::shared_ptr<AtspiAccessible> found;
  for (auto& application : Applications()) {
    if (NameOf(application.get()) == name) found = application;
  }
  return found;
}

void CollectAll(const Element& element, AtspiRole role, std::vector<const Element*>& into) {
  if (element.role == role) into.push_back(&element);
  for (const Element& child : element.children) CollectAll(child, role, into);
}

}  // namespace

std::optional<std::vector<Element>> AccessibleProgram::ShowingWindows() const {
  std::vector<Element> windows;
  const auto application = FindApplication(application_name_);
  if (!application) return windows;
  Errors error;
  const int count = atspi_accessible_get_child_count(application.get(), error.Next());
  for (int i = 0; i < count && !error.Failed(); ++i) {
    auto window = Own(atspi_accessible_get_child_at_index(application.get(), i, error.Next()));
    if (!window) continue;
    Element read = Read(window, error);
    if (read.showing) windows.push_back(std::move(read));
  }
  if (error.Failed()) return std::nullopt;
  return windows;
}

std::string ApplicationsOnTheBus() {
  std::string names;
  for (const auto& application : Applications()) names += (names.empty() ? "" : ", ") + NameOf(application.get());
  return names.empty() ? "none" : names;
}

bool DoAction(const Element& element, std::string_view action) {
  AtspiAction* actions = atspi_accessible_get_action_iface(element.object.get());
  if (actions == nullptr) return false;
  Errors error;
  bool done = false;
  const int count = atspi_action_get_n_actions(actions, error.Next());
  for (int i = 0; i < count && !done; ++i) {
    if (TakeString(atspi_action_get_action_name(actions, i, error.Next())) == action) {
      done = atspi_action_do_action(actions, i, error.Next()) && !error.Failed();
    }
  }
  g_object_unref(actions);
  return done;
}

std::vector<const Element*> FindAll(const Element& root, AtspiRole role) {
  std::vector<const Element*> found;
  CollectAll(root, role, found);
  return found;
}

}  // namespace atspi_e2e
