#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "toolkit/description.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/resources.h"
#include "toolkit/stdctrls.h"

namespace toolkit {

namespace {

constexpr std::int64_t kLargestCoordinate = 32767;

class FormBuilder {
 public:
  FormBuilder(TForm& form, std::string_view resource) : form_(form), resource_(resource) {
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
    for (const auto& [name, field] : published_.Fields()) {
      if (created_.count(name) == 0) {
        Fail(root.line, form_.ClassName() + " declares '" + name + "' (a " + field.declared_class +
                            "), but the description creates no component of that name");
      }
    }
    for (TComponent* component : loading_) component->SetLoading(false);
    form_.SetLoading(false);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw EDescriptionError(std::string(resource_), line, message);
  }

  std::unique_ptr<TControl> CreateControl(const ObjectDescription& object) const {
    static const std::map<std::string, std::function<std::unique_ptr<TControl>()>, std::less<>> kClasses{
        {TButton::kClassName, [] { return std::make_unique<TButton>(); }},
        {TLabel::kClassName, [] { return std::make_unique<TLabel>(); }},
        {TRadioGroup::kClassName, [] { return std::make_unique<TRadioGroup>(); }},
    };
    const auto found = kClasses.find(object.class_name);
    if (found == kClasses.end()) {
      Fail(object.line, "unknown class '" + object.class_name + "' (expected TButton, TLabel or TRadioGroup)");
    }
    return found->second();
  }

  void BuildChild(const ObjectDescription& object, TWinControl& parent) {
    if (object.name == form_.Name() || !created_.insert(object.name).second) {
      Fail(object.line, "a component named '" + object.name + "' exists already");
    }
    TControl& control = form_.InsertComponent(CreateControl(object));
    control.SetName(object.name);
    control.SetLoading(true);
    loading_.push_back(&control);
    control.SetParent(&parent);
    BindField(object, control);
    ApplyProperties(control, object);
    for (const ObjectDescription& child : object.children) {
      auto* container = dynamic_cast<TRadioGroup*>(&control);
      if (container == nullptr) Fail(child.line, "a " + object.class_name + " cannot hold other controls");
      BuildChild(child, *container);
    }
  }

  void BindField(const ObjectDescription& object, TControl& control) {
    const auto field = published_.Fields().find(object.name);
    if (field == published_.Fields().end()) return;
    if (!field->second.assign(control)) {
      Fail(object.line, "'" + object.name + "' is a " + object.class_name + " here, but " + form_.ClassName() +
                            " declares it as a " + field->second.declared_class);
    }
  }

  void ApplyProperties(TControl& control, const ObjectDescription& object) {
    std::set<std::string> seen;
    const PropertyAssignment* item_index = nullptr;
    for (const PropertyAssignment& property : object.properties) {
      if (!seen.insert(property.name).second) {
        Fail(property.line, "the property '" + property.name + "' is set twice");
      }
      // The chosen answer refers to the list, which may come later.
      if (property.name == "ItemIndex" && dynamic_cast<TRadioGroup*>(&control) != nullptr) {
        item_index = &property;
        continue;
      }
      if (!ApplyProperty(control, property)) {
        Fail(property.line, "a " + object.class_name + " has no property '" + property.name + "'");
      }
    }
    if (item_index != nullptr) {
      auto& group = dynamic_cast<TRadioGroup&>(control);
      const int index = Integer(*item_index, -1, static_cast<std::int64_t>(group.Items().size()) - 1);
      group.SetItemIndex(index);
    }
  }

  bool ApplyProperty(TControl& control, const PropertyAssignment& property) {
    if (ApplyControlProperty(control, property)) return true;
    if (auto* win_control = dynamic_cast<TWinControl*>(&control); win_control && ApplyClientProperty(*win_control, property)) {
      return true;
    }
    if (auto* form = dynamic_cast<TForm*>(&control)) return ApplyFormProperty(*form, property);
    if (auto* button = dynamic_cast<TButton*>(&control)) return ApplyButtonProperty(*button, property);
    if (auto* label = dynamic_cast<TLabel*>(&control)) return ApplyLabelProperty(*label, property);
    if (auto* group = dynamic_cast<TRadioGroup*>(&control)) return ApplyRadioGroupProperty(*group, property);
    return false;
  }

  bool ApplyControlProperty(TControl& control, const PropertyAssignment& property) {
    const std::string& name = property.name;
    if (name == "Left") {
      control.SetLeft(Integer(property, -kLargestCoordinate, kLargestCoordinate));
    } else if (name == "Top") {
      control.SetTop(Integer(property, -kLargestCoordinate, kLargestCoordinate));
    } else if (name == "Width") {
      control.SetWidth(Integer(property, 0, kLargestCoordinate));
    } else if (name == "Height") {
      control.SetHeight(Integer(property, 0, kLargestCoordinate));
    } else if (name == "Caption") {
      control.SetCaption(String(property));
    } else if (name == "Visible") {
      control.SetVisible(Boolean(property));
    } else if (name == "Enabled") {
      control.SetEnabled(Boolean(property));
    } else if (name == "TabOrder") {
      control.SetTabOrder(Integer(property, 0, kLargestCoordinate));
    } else if (name == "ParentColor") {
      control.SetParentColor(Boolean(property));
    } else {
      return false;
    }
    return true;
  }

  bool ApplyClientProperty(TWinControl& control, const PropertyAssignment& property) {
    if (property.name == "ClientWidth") {
      control.SetClientWidth(Integer(property, 0, kLargestCoordinate));
    } else if (property.name == "ClientHeight") {
      control.SetClientHeight(Integer(property, 0, kLargestCoordinate));
    } else {
      return false;
    }
    return true;
  }

  bool ApplyFormProperty(TForm& /*form*/, const PropertyAssignment& property) {
    if (property.name != "ToolkitVersion") return false;
    const std::string version = String(property);
    const bool well_formed = !version.empty() && std::all_of(version.begin(), version.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
    });
    if (!well_formed) Fail(property.line, "expected a version such as '1.8.4.0' for ToolkitVersion");
    return true;
  }

  bool ApplyButtonProperty(TButton& button, const PropertyAssignment& property) {
    if (property.name != "OnClick") return false;
    button.OnClick = Handler(property);
    return true;
  }

  bool ApplyLabelProperty(TLabel& label, const PropertyAssignment& property) {
    if (property.name != "AutoSize") return false;
    label.SetAutoSize(Boolean(property));
    return true;
  }

  bool ApplyRadioGroupProperty(TRadioGroup& group, const PropertyAssignment& property) {
    const std::string& name = property.name;
    TControlChildSizing& sizing = group.ChildSizing();
    if (name == "Items.Strings") {
      group.SetItems(Strings(property));
    } else if (name == "AutoFill") {
      group.SetAutoFill(Boolean(property));
    } else if (name == "ChildSizing.LeftRightSpacing") {
      sizing.LeftRightSpacing = Integer(property, 0, kLargestCoordinate);
    } else if (name == "ChildSizing.TopBottomSpacing") {
      sizing.TopBottomSpacing = Integer(property, 0, kLargestCoordinate);
    } else if (name == "ChildSizing.HorizontalSpacing") {
      sizing.HorizontalSpacing = Integer(property, 0, kLargestCoordinate);
    } else if (name == "ChildSizing.VerticalSpacing") {
      sizing.VerticalSpacing = Integer(property, 0, kLargestCoordinate);
    } else if (name == "ChildSizing.ControlsPerLine") {
      sizing.ControlsPerLine = Integer(property, 0, kLargestCoordinate);
    } else if (name == "ChildSizing.Layout") {
      sizing.Layout = Named(property, ChildrenLayoutFromName, "a layout such as cclLeftToRightThenTopToBottom");
    } else if (name == "ChildSizing.EnlargeHorizontal") {
      sizing.EnlargeHorizontal = Named(property, ResizeStyleFromName, "a resize style such as crsScaleChilds");
    } else if (name == "ChildSizing.EnlargeVertical") {
      sizing.EnlargeVertical = Named(property, ResizeStyleFromName, "a resize style such as crsScaleChilds");
    } else if (name == "ChildSizing.ShrinkHorizontal") {
      sizing.ShrinkHorizontal = Named(property, ResizeStyleFromName, "a resize style such as crsScaleChilds");
    } else if (name == "ChildSizing.ShrinkVertical") {
      sizing.ShrinkVertical = Named(property, ResizeStyleFromName, "a resize style such as crsScaleChilds");
    } else {
      return false;
    }
    return true;
  }

  int Integer(const PropertyAssignment& property, std::int64_t lowest, std::int64_t highest) const {
    const auto* number = std::get_if<std::int64_t>(&property.value);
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
    if (word != nullptr && word->name == "True") return true;
    if (word != nullptr && word->name == "False") return false;
    Fail(property.line, "expected True or False for " + property.name);
  }

  template <class T>
  T Named(const PropertyAssignment& property, std::optional<T> (*from_name)(std::string_view),
          const std::string& expected) const {
    const auto* word = std::get_if<Identifier>(&property.value);
    const std::optional<T> value = word != nullptr ? from_name(word->name) : std::nullopt;
    if (!value) Fail(property.line, "expected " + expected + " for " + property.name);
    return *value;
  }

  TNotifyEvent Handler(const PropertyAssignment& property) const {
    const auto* word = std::get_if<Identifier>(&property.value);
    if (word == nullptr) Fail(property.line, "expected the name of a handler for " + property.name);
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
