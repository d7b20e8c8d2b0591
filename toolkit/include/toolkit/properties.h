// The stored properties of a control class: the names a window description
// may set, the kind of value each takes, and what setting it does. Each
// class lists its own in DeclareProperties (after its base class's), so the
// description builder needs to know no class and no property by name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "toolkit/classes.h"

namespace toolkit {

// The largest coordinate or size a description may give.
inline constexpr std::int64_t kLargestCoordinate = 32767;

// A whole number from `lowest` to `highest` (asked when the value is set,
// since it may depend on another property).
struct TIntegerSetter {
  std::int64_t lowest;
  std::function<std::int64_t()> highest;
  std::function<void(int)> set;
};

// True or False.
using TBooleanSetter = std::function<void(bool)>;

// A 'string'; `set` refuses a text it cannot take by returning false, and the
// description error then says that `expected` was expected.
struct TStringSetter {
  std::function<bool(std::string)> set;
  std::string expected;
};

// A list of 'strings' in parentheses.
using TStringsSetter = std::function<void(std::vector<std::string>)>;

// One of a set of names (an enumeration's values); `set` returns false for
// a name it does not know.
struct TNamedSetter {
  std::function<bool(std::string_view)> set;
  std::string expected;
};

// The name of a handler the window class publishes.
using THandlerSetter = std::function<void(TNotifyEvent)>;

struct TProperty {
  std::string name;  // may be dotted: ChildSizing.ControlsPerLine
  std::variant<TIntegerSetter, TBooleanSetter, TStringSetter, TStringsSetter, TNamedSetter, THandlerSetter> setter;
  // Set after every other property of the object, because its check refers
  // to them (the chosen answer to the list of answers).
  bool set_last = false;
};

class TPropertyList {
 public:
  void Integer(std::string name, std::int64_t lowest, std::int64_t highest, std::function<void(int)> set) {
    Add({std::move(name), TIntegerSetter{lowest, [highest] { return highest; }, std::move(set)}});
  }
  void Boolean(std::string name, TBooleanSetter set) { Add({std::move(name), std::move(set)}); }
  void String(std::string name, std::function<void(std::string)> set) {
    Add({std::move(name), TStringSetter{[set = std::move(set)](std::string text) {
                                          set(std::move(text));
                                          return true;
                                        },
                                        {}}});
  }
  void Strings(std::string name, TStringsSetter set) { Add({std::move(name), std::move(set)}); }
  template <class T>
  void Named(std::string name, std::optional<T> (*from_name)(std::string_view), std::string expected,
             std::function<void(T)> set) {
    Add({std::move(name), TNamedSetter{[from_name, set = std::move(set)](std::string_view word) {
                                         const std::optional<T> value = from_name(word);
                                         if (value) set(*value);
                                         return value.has_value();
                                       },
                                       std::move(expected)}});
  }
  void Handler(std::string name, THandlerSetter set) { Add({std::move(name), std::move(set)}); }
  // Any other kind, or a property that is set last.
  void Add(TProperty property) { properties_.push_back(std::move(property)); }

  const TProperty* Find(std::string_view name) const {
    for (const TProperty& property : properties_) {
      if (property.name == name) return &property;
    }
    return nullptr;
  }

 private:
  std::vector<TProperty> properties_;
};

}  // namespace toolkit
