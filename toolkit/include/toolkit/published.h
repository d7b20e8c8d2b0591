// What a window class makes reachable by name for its stored description: the
// members that receive its controls and the handlers its events bind to.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "toolkit/classes.h"

namespace toolkit {

class TPublished {
 public:
  // Binds the component named `name` to `field`; fails when it is of another class.
  struct FieldBinding {
    std::string declared_class;
    std::function<bool(TComponent&)> assign;
  };

  template <class TControlClass>
  void Field(const std::string& name, TControlClass*& field) {
    fields_[name] = FieldBinding{TControlClass::kClassName, [&field](TComponent& component) {
                                   auto* typed = dynamic_cast<TControlClass*>(&component);
                                   if (typed == nullptr) return false;
                                   field = typed;
                                   return true;
                                 }};
  }

  template <class TFormClass>
  void Method(const std::string& name, TFormClass* self, void (TFormClass::*handler)(TObject*)) {
    methods_[name] = [self, handler](TObject* sender) { (self->*handler)(sender); };
  }

  const std::map<std::string, FieldBinding>& Fields() const { return fields_; }
  const std::map<std::string, TNotifyEvent>& Methods() const { return methods_; }

 private:
  std::map<std::string, FieldBinding> fields_;
  std::map<std::string, TNotifyEvent> methods_;
};

}  // namespace toolkit
