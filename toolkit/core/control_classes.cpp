/*
 * Keeps a registry of control classes, each a name paired with a factory for a new control. One
 * shared registry is filled by the standard and extended control units on first use and is
 * read-only afterwards.
 */
#include "toolkit/platform/control_classes.h"

#include <algorithm>

#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace toolkit {

void TControlClasses::Register(std::string name, Factory make) { entries_.push_back({std::move(name), make}); }

const TControlClasses::Entry* TControlClasses::Find(std::string_view name) const {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [name](const Entry& entry) { return entry.name == name; });
  // Linear search, so a name registered twice is found at its first entry.
  return found == entries_.end() ? nullptr : &*found;
}

std::unique_ptr<TControl> TControlClasses::Create(std::string_view name) const {
  const Entry* entry = Find(name);
  // An unknown name gives null rather than throwing.
  return entry == nullptr ? nullptr : entry->make();
}

std::vector<std::string> TControlClasses::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

const TControlClasses& ControlClasses() {
  static const TControlClasses classes = [] {
    TControlClasses registered;
    RegisterStdCtrls(registered);
    RegisterExtCtrls(registered);
    return registered;
  }();
  return classes;
}

}  // namespace toolkit
