/*
 * Builds a window's controls from a parsed description. FormBuilder checks the root's class
 * against the window's class. It then creates each child object under its parent, reusing the
 * window's published field when a name matches, and applies each object's properties through the
 * setters its class declares. The window and every new control stay in loading state until the
 * whole tree and every published name are checked. InitInheritedComponent looks up a window's
 * description by its upper-cased class name and skips a window without one unless
 * RequireDerivedFormResource is set.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>

#include "toolkit/platform/control_classes.h"
#include "toolkit/platform/description.h"
#include "toolkit/forms.h"
#include "toolkit/platform/resources.h"

namespace toolkit {

namespace {

// "A, B or C".
std::string OneOf(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Example: A, B, C gives "A, B or C"; a single name stands alone.
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

class FormBuilder {
 public:
  FormBuilder(TForm& form, std::string_view resource) : form_(form), resource_(resource) {
    // Published fields and handlers are collected once, before any object is built, and are then
    // only read.
    form_.DeclarePublished(published_);
  }

  void Build(const ObjectDescription& root) {
    if (root.class_name != form_.ClassName()) {
      Fail(root.line, "the description is of class '" + root.class_name + "', but the window class is '" +
                          form_.ClassName() + "'");
    }
    form_.SetName(root.name);
    form_.SetLoading(true);
    ApplyProperties(form_, root);
    for (const ObjectDescription& child : root.children) BuildChild(child, form_);
    // A published field the description never creates is an error, checked only after the whole
    // tree is built.
    for (const auto& [name, field] : published_.Fields()) {
      if (created_.count(name) == 0) {
        Fail(root.line, form_.ClassName() + " declares '" + name + "' (a " + field.declared_class +
                            "), but the description creates no component of that name");
      }
    }
    // Loading ends only once every control exists and every property is set: children in creation
    // order, then the window.
    for (TComponent* component : loading_) component->SetLoading(false);
    form_.SetLoading(false);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw EDescriptionError(std::string(resource_), line, message);
  }

  // A new control of the object's class. One that the window class
  // publishes is made by its field, of the class the field is declared
  // with, and the field points at it.
  std::unique_ptr<TControl> CreateControl(const ObjectDescription& object) const {
    // The class must be registered even for a published field, so unknown classes fail the same
    // way everywhere.
    if (!ControlClasses().Has(object.class_name)) {
      Fail(object.line, "unknown class '" + object.class_name + "' (expected " + OneOf(ControlClasses().Names()) + ")");
    }
    const auto field = published_.Fields().find(object.name);
    // A name the window does not publish gets a plain control from the registry.
    if (field == published_.Fields().end()) return ControlClasses().Create(object.class_name);
    if (field->second.declared_class != object.class_name) {
      Fail(object.line, "'" + object.name + "' is a " + object.class_name + " here, but " + form_.ClassName() +
                            " declares it as a " + field->second.declared_class);
    }
    // The field's factory makes the control, so the field then points at it.
    return field->second.create();
  }

  void BuildChild(const ObjectDescription& object, TWinControl& parent) {
    // Names are unique across the whole window, the window's own name included. created_ records
    // each name as it is built, so published fields can be checked at the end.
    if (object.name == form_.Name() || !created_.insert(object.name).second) {
      Fail(object.line, "a component named '" + object.name + "' exists already");
    }
    // The window takes the control before it is parented or configured, so a later failure still
    // leaves the control with an owner.
    TControl& control = form_.InsertComponent(CreateControl(object));
    control.SetName(object.name);
    control.SetLoading(true);
    loading_.push_back(&control);
    // Parenting comes before properties, so if the parent already has a peer, the control gets one
    // now and later setters reach it.
    control.SetParent(&parent);
    ApplyProperties(control, object);
    for (const ObjectDescription& child : object.children) {
      TWinControl* container = control.AsWinControl();
      // A child needs a container that accepts controls, and the error names the child's line.
      if (container == nullptr || !container->AcceptsControls()) {
        Fail(child.line, "a " + object.class_name + " cannot hold other controls");
      }
      BuildChild(child, *container);
    }
  }

  // Sets the object's properties from the table its class declares.
  void ApplyProperties(TControl& control, const ObjectDescription& object) {
    TPropertyList properties;
    control.DeclareProperties(properties);
    std::set<std::string> seen;
    // Properties marked set_last wait until all others are applied, then run in written order.
    std::vector<std::pair<const TProperty*, const PropertyAssignment*>> set_last;
    for (const PropertyAssignment& assignment : object.properties) {
      // Setting a property twice is an error even if both values match.
      if (!seen.insert(assignment.name).second) {
        Fail(assignment.line, "the property '" + assignment.name + "' is set twice");
      }
      const TProperty* property = properties.Find(assignment.name);
      if (property == nullptr) {
        Fail(assignment.line, "a " + object.class_name + " has no property '" + assignment.name + "'");
      }
      if (property->set_last) {
        set_last.emplace_back(property, &assignment);
      } else {
        Apply(*property, assignment);
      }
    }
    for (const auto& [property, assignment] : set_last) Apply(*property, *assignment);
  }

  void Apply(const TProperty& property, const PropertyAssignment& assignment) const {
    std::visit(
        [&](const auto& setter) {
          using Setter = std::decay_t<decltype(setter)>;
          if constexpr (std::is_same_v<Setter, TIntegerSetter>) {
            // The upper bound comes from setter.highest(), read each time a value is applied.
            setter.set(Integer(assignment, setter.lowest, setter.highest()));
          } else if constexpr (std::is_same_v<Setter, TBooleanSetter>) {
            setter(Boolean(assignment));
          } else if constexpr (std::is_same_v<Setter, TStringSetter>) {
            // A string setter rejects a value by returning false.
            if (!setter.set(String(assignment)))
              Fail(assignment.line, "expected " + setter.expected + " for " + assignment.name);
          } else if constexpr (std::is_same_v<Setter, TStringsSetter>) {
            setter(Strings(assignment));
          } else if constexpr (std::is_same_v<Setter, TNamedSetter>) {
            const auto* word = std::get_if<Identifier>(&assignment.value);
            // A named value must be a bare identifier that the setter accepts.
            if (word == nullptr || !setter.set(word->name)) {
              Fail(assignment.line, "expected " + setter.expected + " for " + assignment.name);
            }
          } else {
            static_assert(std::is_same_v<Setter, THandlerSetter>);
            setter(Handler(assignment));
          }
        },
        property.setter);
  }

  int Integer(const PropertyAssignment& property, std::int64_t lowest, std::int64_t highest) const {
    const auto* number = std::get_if<std::int64_t>(&property.value);
    // Example: Width = -1 fails because Width's lowest is 0, and the message gives both bounds.
    if (number == nullptr || *number < lowest || *number > highest) {
      Fail(property.line, "expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                              " for " + property.name);
    }
    return static_cast<int>(*number);
  }

  std::string String(const PropertyAssignment& property) const {
    const auto* text = std::get_if<std::string>(&property.value);
    if (text == nullptr) Fail(property.line, "expected a 'string' for " + property.name);
    return *text;
  }

  StringList Strings(const PropertyAssignment& property) const {
    const auto* list = std::get_if<StringList>(&property.value);
    if (list == nullptr) Fail(property.line, "expected a list of 'strings' in parentheses for " + property.name);
    return *list;
  }

  bool Boolean(const PropertyAssignment& property) const {
    const auto* word = std::get_if<Identifier>(&property.value);
    // Only the exact words True and False count; case matters.
    if (word != nullptr && word->name == "True") return true;
    if (word != nullptr && word->name == "False") return false;
    Fail(property.line, "expected True or False for " + property.name);
  }

  TNotifyEvent Handler(const PropertyAssignment& property) const {
    const auto* word = std::get_if<Identifier>(&property.value);
    if (word == nullptr) Fail(property.line, "expected the name of a handler for " + property.name);
    // Handler names are looked up among the window's published methods.
    const auto found = published_.Methods().find(word->name);
    if (found == published_.Methods().end()) {
      Fail(property.line, form_.ClassName() + " has no handler named '" + word->name + "'");
    }
    return found->second;
  }

  TForm& form_;
  std::string_view resource_;
  TPublished published_;
  std::set<std::string> created_;
  std::vector<TComponent*> loading_;
};

std::string ResourceNameOf(const std::string& class_name) {
  std::string name = class_name;
  // Example: class TMainForm gives the resource name TMAINFORM. The cast to unsigned char keeps
  // toupper defined for bytes above 0x7F.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

}  // namespace

void BuildForm(TForm& form, std::string_view resource, const ObjectDescription& description) {
  FormBuilder(form, resource).Build(description);
}

void InitInheritedComponent(TForm& form) {
  const std::string resource = ResourceNameOf(form.ClassName());
  const std::optional<std::string_view> text = FindRawDataResource(resource);
  // A missing description is fine unless RequireDerivedFormResource is set, which makes it an
  // EResNotFound.
  if (!text) {
    if (RequireDerivedFormResource) {
      throw EResNotFound("the window class " + form.ClassName() + " has no stored description (resource " + resource +
                         " not found)");
    }
    return;
  }
  BuildForm(form, resource, ParseDescription(resource, *text));
}

}  // namespace toolkit
