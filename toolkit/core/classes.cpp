/*
 * Lets a component own the components it adopts: it records itself as their owner, finds them by
 * name, and releases them in reverse order of adoption when it is destroyed or asked to.
 */
#include "toolkit/classes.h"

#include <algorithm>

namespace toolkit {

TComponent::~TComponent() { DestroyComponents(); }

void TComponent::DestroyComponents() {
  // Last created, first released: later components may refer to earlier ones.
  while (!components_.empty()) components_.pop_back();
}

void TComponent::AdoptComponent(std::unique_ptr<TComponent> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  auto found = std::find_if(components_.begin(), components_.end(),
                            [&name](const auto& component) { return component->Name() == name; });
  // With repeated names the first adopted wins; no match gives null.
  return found == components_.end() ? nullptr : found->get();
}

}  // namespace toolkit
