// What a window class makes reachable by name for its stored description: the
// members that receive its controls and the handlers its events bind to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "toolkit/classes.h"

namespace toolkit {

class TControl;

class TPublished {
 public:
  // The component named `name` goes to `field`: the description must give it
  // the class the field is declared with, and `create` makes it of that class
  // and points the field at it.
  struct FieldBinding {
    std::string declared_class;
    std::function<std::unique_ptr<TControl>()> create;
  };

  template <class TControlClass>
  void Field(const std::string& name, TControlClass*& field) {
    fields_[name] = FieldBinding{TControlClass::kClassName, [&field]() -> std::unique_ptr<TControl> {
                                   auto control = std::make_unique<TControlClass>();
                                   field = control.get();
                                   return control;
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
