#include "toolkit/extctrls.h"

#include "toolkit/forms.h"

namespace toolkit {

namespace {
// Room a radio button takes beside its text: the round mark and its gap.
constexpr int kRadioMarkWidth = 20;
constexpr int kRadioMarkHeight = 4;
}  // namespace

void TRadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (item_index_ >= static_cast<int>(items_.size())) item_index_ = -1;
  NotifyPeer(Change::Items);
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == item_index_) return;
  item_index_ = index;
  NotifyPeer(Change::ItemIndex);
}

void TRadioGroup::ChooseItem(int index) {
  if (!AcceptsInput()) {
    // The native button may have moved already: show the true state again.
    NotifyPeer(Change::ItemIndex);
    return;
  }
  SetItemIndex(index);
}

void TRadioGroup::SetAutoFill(bool auto_fill) {
  auto_fill_ = auto_fill;
  NotifyPeer(Change::Items);
}

std::vector<TRect> TRadioGroup::ItemBounds() const {
  std::vector<TSize> preferred;
  preferred.reserve(items_.size());
  for (const std::string& item : items_) {
    TSize text{0, 0};
    if (Application != nullptr && Application->HasWidgetSet()) text = Application->Widgets().MeasureText(item);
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

void TRadioGroup::SetBounds(const TRect& bounds) {
  TWinControl::SetBounds(bounds);
  NotifyPeer(Change::Items);
}

void TRadioGroup::SetClientSize(TSize size) {
  TWinControl::SetClientSize(size);
  NotifyPeer(Change::Items);
}

std::unique_ptr<ControlPeer> TRadioGroup::CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) {
  return widget_set.CreateRadioGroupPeer(*this, *parent_peer);
}

}  // namespace toolkit
