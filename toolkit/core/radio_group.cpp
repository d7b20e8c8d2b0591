/*
 * Keeps a radio group's items, the chosen index (-1 for none), its child-sizing settings and
 * AutoFill flag. Each setter ignores an unchanged value, stores the new one and then passes it to
 * the group's peer, if it has one. ItemBounds turns measured item texts into rectangles through
 * LayoutChildren, and DeclareProperties maps description property names onto the setters. The
 * typed peer pointer is set when the widget set creates the peer and cleared before the base class
 * destroys it.
 */
#include "toolkit/extctrls.h"

#include <algorithm>

#include "toolkit/platform/control_classes.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {

namespace {
// Room a radio button takes beside its text: the round mark and its gap.
constexpr int kRadioMarkWidth = 20;
constexpr int kRadioMarkHeight = 4;
}  // namespace

void TRadioGroup::SetItems(std::vector<std::string> items) {
  // Equal lists change nothing, so the peer is not told.
  if (items == items_) return;
  items_ = std::move(items);
  // An index the new list no longer holds is dropped: index 3 with a new list of two items becomes
  // -1.
  if (item_index_ >= static_cast<int>(items_.size())) item_index_ = -1;
  if (RadioGroupPeer* peer = GroupPeer()) peer->SetItems(items_, item_index_);
}

void TRadioGroup::SetItemIndex(int index) {
  // Any index outside the list, such as -5 or the item count, means no item, so both compare equal
  // to -1 below.
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == item_index_) return;
  item_index_ = index;
  if (RadioGroupPeer* peer = GroupPeer()) peer->SetItemIndex(item_index_);
}

void TRadioGroup::ChooseItem(int index) {
  // The path for a choice made on the native control; a group that takes no input keeps its index.
  if (!AcceptsInput()) {
    // The native button may have moved already: show the true state again.
    if (RadioGroupPeer* peer = GroupPeer()) peer->SetItemIndex(item_index_);
    return;
  }
  SetItemIndex(index);
}

void TRadioGroup::SetChildSizing(const TControlChildSizing& sizing) {
  if (sizing == child_sizing_) return;
  child_sizing_ = sizing;
  if (RadioGroupPeer* peer = GroupPeer()) peer->LayoutChanged();
}

void TRadioGroup::SetAutoFill(bool auto_fill) {
  if (auto_fill == auto_fill_) return;
  auto_fill_ = auto_fill;
  if (RadioGroupPeer* peer = GroupPeer()) peer->LayoutChanged();
}

std::vector<TRect> TRadioGroup::ItemBounds() const {
  std::vector<TSize> preferred;
  preferred.reserve(items_.size());
  const TextMeasurer& measurer = Measurer();
  for (const std::string& item : items_) {
    const TSize text = measurer.MeasureText(item);
    preferred.push_back({text.width + kRadioMarkWidth, text.height + kRadioMarkHeight});
  }
  // A copy, so AutoFill and the default layout never change the stored settings.
  TControlChildSizing sizing = child_sizing_;
  if (!auto_fill_) {
    // Without AutoFill both enlarge styles become crsAnchorAligning, whatever the settings say.
    sizing.EnlargeHorizontal = sizing.EnlargeVertical = TChildControlResizeStyle::crsAnchorAligning;
  }
  // With no layout chosen the items are still laid out, left to right and then downward.
  if (sizing.Layout == TControlChildrenLayout::cclNone)
    sizing.Layout = TControlChildrenLayout::cclLeftToRightThenTopToBottom;
  // An item whose text measures 50 by 14 asks for 70 by 18.
  return LayoutChildren(sizing, {ClientWidth(), ClientHeight()}, preferred);
}

TPoint TRadioGroup::ClientOrigin() const {
  // The frame is taken as equally wide left, right and below, with the rest of the height above:
  // Width 200, ClientWidth 196, Height 100, ClientHeight 80 give border 2 and origin (2, 18).
  // Negative results become 0.
  const int border = std::max(0, (Width() - ClientWidth()) / 2);
  return {border, std::max(0, Height() - ClientHeight() - border)};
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

  // Each ChildSizing property changes one member of the settings.
  const auto sizing_member = [this](auto TControlChildSizing::*member) {
    // The setter copies the current settings, changes one member and goes through SetChildSizing,
    // so equal values do nothing and the peer hears of each change; the auto parameters let one
    // helper serve integer, layout and resize-style members.
    return [this, member](auto value) {
      TControlChildSizing sizing = child_sizing_;
      sizing.*member = value;
      SetChildSizing(sizing);
    };
  };
  // Spacings and ControlsPerLine take values from 0 to kLargestCoordinate.
  properties.Integer("ChildSizing.LeftRightSpacing", 0, kLargestCoordinate,
                     sizing_member(&TControlChildSizing::LeftRightSpacing));
  properties.Integer("ChildSizing.TopBottomSpacing", 0, kLargestCoordinate,
                     sizing_member(&TControlChildSizing::TopBottomSpacing));
  properties.Integer("ChildSizing.HorizontalSpacing", 0, kLargestCoordinate,
                     sizing_member(&TControlChildSizing::HorizontalSpacing));
  properties.Integer("ChildSizing.VerticalSpacing", 0, kLargestCoordinate,
                     sizing_member(&TControlChildSizing::VerticalSpacing));
  properties.Integer("ChildSizing.ControlsPerLine", 0, kLargestCoordinate,
                     sizing_member(&TControlChildSizing::ControlsPerLine));
  properties.Named<TControlChildrenLayout>("ChildSizing.Layout", ChildrenLayoutFromName,
                                           "a layout such as cclLeftToRightThenTopToBottom",
                                           sizing_member(&TControlChildSizing::Layout));
  // Captures by reference, so it is only called within this function.
  const auto resize_style = [&properties, &sizing_member](std::string name,
                                                          TChildControlResizeStyle TControlChildSizing::*member) {
    properties.Named<TChildControlResizeStyle>(std::move(name), ResizeStyleFromName,
                                               "a resize style such as crsScaleChilds", sizing_member(member));
  };
  resize_style("ChildSizing.EnlargeHorizontal", &TControlChildSizing::EnlargeHorizontal);
  resize_style("ChildSizing.EnlargeVertical", &TControlChildSizing::EnlargeVertical);
  resize_style("ChildSizing.ShrinkHorizontal", &TControlChildSizing::ShrinkHorizontal);
  resize_style("ChildSizing.ShrinkVertical", &TControlChildSizing::ShrinkVertical);
}

void RegisterExtCtrls(TControlClasses& classes) { classes.Register<TRadioGroup>(); }

std::unique_ptr<ControlPeer> TRadioGroup::CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) {
  // parent_peer is dereferenced, so a radio group needs a parent that has a peer.
  std::unique_ptr<RadioGroupPeer> peer = widget_set.CreateRadioGroupPeer(*this, *parent_peer);
  // Only an observer; the returned pointer owns the peer.
  group_peer_ = peer.get();
  return peer;
}

void TRadioGroup::DestroyPeer() {
  // Cleared first, so the typed pointer does not outlive the peer the base class destroys.
  group_peer_ = nullptr;
  TWinControl::DestroyPeer();
}

RadioGroupPeer* TRadioGroup::GroupPeer() const {
  // A peer that exists but is not a radio group peer goes to RefusePeerKind.
  if (group_peer_ == nullptr && Peer() != nullptr) RefusePeerKind();
  return group_peer_;
}

}  // namespace toolkit
