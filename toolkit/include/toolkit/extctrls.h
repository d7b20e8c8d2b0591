// TRadioGroup: a framed group of answers of which at most one is chosen, laid
// out by its ChildSizing settings.
#pragma once

#include <string>
#include <vector>

#include "toolkit/child_sizing.h"
#include "toolkit/controls.h"

namespace toolkit {

class RadioGroupPeer;
class TControlClasses;

class TRadioGroup : public TWinControl {
 public:
  static constexpr const char* kClassName = "TRadioGroup";
  std::string ClassName() const override { return kClassName; }

  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);

  // Position of the chosen answer, from 0; -1 when none is chosen.
  int ItemIndex() const { return item_index_; }
  // Any value outside the list means "none chosen" (-1).
  void SetItemIndex(int index);
  // The player chose an answer (from a peer); ignored while input is blocked.
  void ChooseItem(int index);

  bool AutoFill() const { return auto_fill_; }
  void SetAutoFill(bool auto_fill);

  const TControlChildSizing& ChildSizing() const { return child_sizing_; }
  void SetChildSizing(const TControlChildSizing& sizing);

  // Where each answer's radio button sits, relative to the client area,
  // measured with the widget set that made the peer (an error without one).
  std::vector<TRect> ItemBounds() const;

  // The frame takes the difference between the bounds and the client size:
  // an equal border on three sides and the caption's band on top.
  // A new size moves the answers too; the peer's BoundsChanged places them.
  TPoint ClientOrigin() const override;

  bool AcceptsControls() const override { return true; }
  void DeclareProperties(TPropertyList& properties) override;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) override;
  void DestroyPeer() override;

 private:
  // The peer CreatePeer made, as a radio group's (null without one).
  RadioGroupPeer* GroupPeer() const;

  RadioGroupPeer* group_peer_ = nullptr;
  std::vector<std::string> items_;
  int item_index_ = -1;
  bool auto_fill_ = false;
  TControlChildSizing child_sizing_;
};

// Lets window descriptions create TRadioGroup by name.
void RegisterExtCtrls(TControlClasses& classes);

}  // namespace toolkit
