#include "accessible_program.h"

namespace atspi_e2e {

namespace {

std::shared_ptr<AtspiAccessible> Own(AtspiAccessible* object) {
  return std::shared_ptr<AtspiAccessible>(object, [](AtspiAccessible* o) {
    if (o != nullptr) g_object_unref(o);
  });
}

// Errors mean the object went away while being read; it then reads as
// empty and hidden, which is what it has become.
class Errors {
 public:
  ~Errors() { g_clear_error(&error_); }
  // For the next call: forgets the last error.
  GError** Next() {
    g_clear_error(&error_);
    return &error_;
  }
  bool Any() const { return error_ != nullptr; }

 private:
  GError* error_ = nullptr;
};

std::string TakeString(gchar* text) {
  std::string result = text != nullptr ? text : "";
  g_free(text);
  return result;
}

Element Read(std::shared_ptr<AtspiAccessible> object) {
  Element element;
  Errors error;
  element.role = atspi_accessible_get_role(object.get(), error.Next());
  element.name = TakeString(atspi_accessible_get_name(object.get(), error.Next()));
  if (AtspiStateSet* states = atspi_accessible_get_state_set(object.get())) {
    element.showing = atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    element.checked = atspi_state_set_contains(states, ATSPI_STATE_CHECKED);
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
  for (int i = 0; i < count; ++i) {
    if (auto child = Own(atspi_accessible_get_child_at_index(object.get(), i, error.Next()))) {
      element.children.push_back(Read(child));
    }
  }
  return element;
}

// The most recently registered application of that name: one that has just
// ended may still be listed for a moment.
std::shared_ptr<AtspiAccessible> FindApplication(const std::string& name) {
  auto desktop = Own(atspi_get_desktop(0));
  if (!desktop) return nullptr;
  // Read afresh every time: the client library's cache only follows events,
  // which a test that does not spin a main loop never receives.
  atspi_accessible_set_cache_mask(desktop.get(), ATSPI_CACHE_NONE);
  Errors error;
  std::shared_ptr<AtspiAccessible> found;
  const int count = atspi_accessible_get_child_count(desktop.get(), error.Next());
  for (int i = 0; i < count; ++i) {
    auto application = Own(atspi_accessible_get_child_at_index(desktop.get(), i, error.Next()));
    if (!application) continue;
    atspi_accessible_set_cache_mask(application.get(), ATSPI_CACHE_NONE);
    if (TakeString(atspi_accessible_get_name(application.get(), error.Next())) == name) found = application;
  }
  return found;
}

void CollectAll(const Element& element, AtspiRole role, std::vector<const Element*>& into) {
  if (element.role == role) into.push_back(&element);
  for (const Element& child : element.children) CollectAll(child, role, into);
}

}  // namespace

std::vector<Element> AccessibleProgram::ShowingWindows() const {
  std::vector<Element> windows;
  const auto application = FindApplication(application_name_);
  if (!application) return windows;
  Errors error;
  const int count = atspi_accessible_get_child_count(application.get(), error.Next());
  for (int i = 0; i < count; ++i) {
    auto window = Own(atspi_accessible_get_child_at_index(application.get(), i, error.Next()));
    if (!window) continue;
    Element read = Read(window);
    if (read.showing) windows.push_back(std::move(read));
  }
  return windows;
}

bool DoAction(const Element& element, std::string_view action) {
  AtspiAction* actions = atspi_accessible_get_action_iface(element.object.get());
  if (actions == nullptr) return false;
  Errors error;
  bool done = false;
  const int count = atspi_action_get_n_actions(actions, error.Next());
  for (int i = 0; i < count && !done; ++i) {
    if (TakeString(atspi_action_get_action_name(actions, i, error.Next())) == action) {
      done = atspi_action_do_action(actions, i, error.Next()) && !error.Any();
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
