// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// Stored window descriptions: a small text format, read into a tree and then
// built into a window's controls.
//
//   object MainWindow: TMainWindow
//     Left = 495
//     Caption = 'Question'
//     object Answers: TRadioGroup
//       Items.Strings = (
//         'first'
//         'second'
//       )
//     end
//     object OkButton: TButton
//       OnClick = OkButtonClick
//     end
//   end
//
// Strings are quoted with ' (a doubled '' stands for one) and hold UTF-8.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace toolkit {

class TForm;

// A description that cannot be read or built; says where and what was expected.
class EDescriptionError : public std::runtime_error {
 public:
  EDescriptionError(std::string resource, int line, const std::string& message);
  const std::string& Resource() const { return resource_; }
  int Line() const { return line_; }

 private:
  std::string resource_;
  int line_;
};

struct Identifier {
  std::string name;
  bool operator==(const Identifier&) const = default;
};

using StringList = std::vector<std::string>;
using PropertyValue = std::variant<std::int64_t, std::string, Identifier, StringList>;

struct PropertyAssignment {
  std::string name;  // may be dotted: ChildSizing.ControlsPerLine
  PropertyValue value;
  int line = 0;
};

struct ObjectDescription {
  std::string name;
  std::string class_name;
  int line = 0;
  std::vector<PropertyAssignment> properties;
  std::vector<ObjectDescription> children;
};

// The deepest nesting of objects a description may have.
inline constexpr int kMaxObjectDepth = 16;

// Reads the text of the resource `resource`; throws EDescriptionError.
ObjectDescription ParseDescription(std::string_view resource, std::string_view text);

// Builds `form` from a parsed description: sets its own properties, creates the
// controls it lists (owned by the form), binds the form's published members and
// handlers by name. Throws EDescriptionError naming `resource` and the line.
void BuildForm(TForm& form, std::string_view resource, const ObjectDescription& description);

// Finds the description of the form's class (its class name in capitals) and
// builds the form from it. Without one the form stays empty, unless
// RequireDerivedFormResource is set, which makes it an EResNotFound.
void InitInheritedComponent(TForm& form);

}  // namespace toolkit
