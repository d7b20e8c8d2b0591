#include "toolkit/extctrls.h"

#include <algorithm>

#include "toolkit/control_classes.h"

namespace toolkit {

namespace {
// Room a radio button takes beside its text: the round mark and its gap.
constexpr int kRadioMarkWidth = 20;
constexpr int kRadioMarkHeight = 4;
}  // namespace

void TRadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (item_index_ >= static_cast<int>(items_.size())) item_index_ = -1;
  NotifyPeer(&RadioGroupPeer::ItemsChanged);
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == item_index_) return;
  item_index_ = index;
  NotifyPeer(&RadioGroupPeer::ItemIndexChanged);
}

void TRadioGroup::ChooseItem(int index) {
  if (!AcceptsInput()) {
    // The native button may have moved already: show the true state again.
    NotifyPeer(&RadioGroupPeer::ItemIndexChanged);
    return;
  }
  SetItemIndex(index);
}

void TRadioGroup::SetAutoFill(bool auto_fill) {
  if (auto_fill == auto_fill_) return;
  auto_fill_ = auto_fill;
  NotifyPeer(&RadioGroupPeer::LayoutChanged);
}

std::vector<TRect> TRadioGroup::ItemBounds() const {
  std::vector<TSize> preferred;
  preferred.reserve(items_.size());
  const TextMeasurer& measurer = Measurer();
  for (const std::string& item : items_) {
    const TSize text = measurer.MeasureText(item);
    preferred.push_back({text.width + kRadioMarkWidth, text.height + kRadioMarkHeight});
  }
  TControlChildSizing sizing = child_sizing_;
  if (!auto_fill_) {
    sizing.EnlargeHorizontal = sizing.EnlargeVertical = TChildControlResizeStyle::crsAnchorAligning;
  }
  if (sizing.Layout == TControlChildrenLayout::cclNone) sizing.Layout = TControlChildrenLayout::cclLeftToRightThenTopToBottom;
  return LayoutChildren(sizing, {ClientWidth(), ClientHeight()}, preferred);
}

TPoint TRadioGroup::ClientOrigin() const {
  const int border = std::max(0, (Width() - ClientWidth()) / 2);
  return {border, std::max(0, Height() - ClientHeight() - border)};
}

// The answers sit in the client area, which starts where the frame leaves
// room: a new size or frame moves them.
void TRadioGroup::SetBounds(const TRect& bounds) {
  if (bounds == BoundsRect()) return;
  TWinControl::SetBounds(bounds);
  NotifyPeer(&RadioGroupPeer::LayoutChanged);
}

void TRadioGroup::SetClientSize(TSize size) {
  if (size == TSize{ClientWidth(), ClientHeight()}) return;
  TWinControl::SetClientSize(size);
  NotifyPeer(&RadioGroupPeer::LayoutChanged);
}

void TRadioGroup::DeclareProperties(TPropertyList& properties) {
  TWinControl::DeclareProperties(properties);
  properties.Strings("Items.Strings", [this](std::vector<std::string> items) { SetItems(std::move(items)); });
  properties.Boolean("AutoFill", [this](bool auto_fill) { SetAutoFill(auto_fill); });
  // The chosen answer refers to the list, which may come later.
  properties.Add({"ItemIndex",
                  TIntegerSetter{-1, [this] { return static_cast<std::int64_t>(items_.size()) - 1; },
                                 [this](int index) { SetItemIndex(index); }},
                  true});

  TControlChildSizing& sizing = child_sizing_;
  properties.Integer("ChildSizing.LeftRightSpacing", 0, kLargestCoordinate,
                     [&sizing](int spacing) { sizing.LeftRightSpacing = spacing; });
  properties.Integer("ChildSizing.TopBottomSpacing", 0, kLargestCoordinate,
                     [&sizing](int spacing) { sizing.TopBottomSpacing = spacing; });
  properties.Integer("ChildSizing.HorizontalSpacing", 0, kLargestCoordinate,
                     [&sizing](int spacing) { sizing.HorizontalSpacing = spacing; });
  properties.Integer("ChildSizing.VerticalSpacing", 0, kLargestCoordinate,
                     [&sizing](int spacing) { sizing.VerticalSpacing = spacing; });
  properties.Integer("ChildSizing.ControlsPerLine", 0, kLargestCoordinate,
                     [&sizing](int count) { sizing.ControlsPerLine = count; });
  properties.Named<TControlChildrenLayout>("ChildSizing.Layout", ChildrenLayoutFromName,
                                           "a layout such as cclLeftToRightThenTopToBottom",
                                           [&sizing](TControlChildrenLayout layout) { sizing.Layout = layout; });
  const auto resize_style = [&properties](std::string name, TChildControlResizeStyle TControlChildSizing::*member,
                                          TControlChildSizing& target) {
    properties.Named<TChildControlResizeStyle>(std::move(name), ResizeStyleFromName,
                                               "a resize style such as crsScaleChilds",
                                               [&target, member](TChildControlResizeStyle style) { target.*member = style; });
  };
  resize_style("ChildSizing.EnlargeHorizontal", &TControlChildSizing::EnlargeHorizontal, sizing);
  resize_style("ChildSizing.EnlargeVertical", &TControlChildSizing::EnlargeVertical, sizing);
  resize_style("ChildSizing.ShrinkHorizontal", &TControlChildSizing::ShrinkHorizontal, sizing);
  resize_style("ChildSizing.ShrinkVertical", &TControlChildSizing::ShrinkVertical, sizing);
}

void RegisterExtCtrls(TControlClasses& classes) { classes.Register<TRadioGroup>(); }

std::unique_ptr<ControlPeer> TRadioGroup::CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) {
  return widget_set.CreateRadioGroupPeer(*this, *parent_peer);
}

}  // namespace toolkit
