// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// The control classes a window description may create, found by the name the
// description gives. Each unit of controls registers its classes beside their
// DeclareProperties (RegisterStdCtrls, RegisterExtCtrls); ControlClasses()
// calls those in one place, at first use, so that neither the order of static
// initialisation nor a linker that drops unreferenced objects can lose one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"

namespace toolkit {

class TControlClasses {
 public:
  using Factory = std::unique_ptr<TControl> (*)();

  template <class TControlClass>
  void Register() {
    Register(TControlClass::kClassName,
             []() -> std::unique_ptr<TControl> { return std::make_unique<TControlClass>(); });
  }
  void Register(std::string name, Factory make);

  // A new control of the class named `name`; nullptr for a name nobody registered.
  std::unique_ptr<TControl> Create(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  // The registered names in the order they were registered.
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::string name;
    Factory make;
  };
  const Entry* Find(std::string_view name) const;

  std::vector<Entry> entries_;
};

// Every control class the toolkit provides.
const TControlClasses& ControlClasses();

}  // namespace toolkit
