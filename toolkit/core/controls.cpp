/*
 * Implements the control tree and its tie to native peers. Each control keeps its own state and
 * forwards changes to its peer once one exists, so setters can run before any window is shown.
 * HandleNeeded makes peers top-down, making the parent's peer first and then the children's.
 * DestroyPeer tears them down bottom-up. Moving a control to another parent destroys its peer and
 * remakes it only if the new parent already has one.
 */
#include "toolkit/controls.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/forms.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {

TControl::TControl() = default;

// Leaving the parent removes this control from the parent's child list before it is freed.
TControl::~TControl() { SetParent(nullptr); }

void TControl::SetParent(TWinControl* parent) {
  // Setting the same parent again does nothing, so the peer is not torn down and remade.
  if (parent == parent_) return;
  if (parent_ != nullptr) {
    // The peer goes before the control leaves its old parent, whose native widget holds it.
    DestroyPeer();
    parent_->RemoveControl(*this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->InsertControl(*this);
    // Otherwise the peer is made later, when the parent's own HandleNeeded reaches
    // CreateChildPeers.
    if (parent_->Peer() != nullptr) HandleNeeded();
  }
}

TForm* TControl::ParentForm() {
  TControl* control = this;
  while (control->parent_ != nullptr) control = control->parent_;
  return control->AsForm();
}

void TControl::SetBounds(const TRect& bounds) {
  if (bounds == bounds_) return;
  bounds_ = bounds;
  if (peer_ != nullptr) peer_->SetBounds(bounds_);
}

void TControl::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  if (peer_ != nullptr) peer_->SetCaption(caption_);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (peer_ != nullptr) peer_->SetVisible(visible_);
}

// Showing needs this control and every ancestor to be visible.
bool TControl::IsShowing() const {
  for (const TControl* control = this; control != nullptr; control = control->parent_) {
    if (!control->visible_) return false;
  }
  return true;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (peer_ != nullptr) peer_->SetEnabled(enabled_);
}

void TControl::SetTabOrder(int tab_order) {
  if (tab_order == tab_order_) return;
  tab_order_ = tab_order;
  if (peer_ != nullptr) peer_->SetTabOrder(tab_order_);
}

void TControl::DeclareProperties(TPropertyList& properties) {
  // The description builder checks each value against these bounds before the lambda runs. The
  // lambdas capture this, so the list must not outlive the control.
  properties.Integer("Left", -kLargestCoordinate, kLargestCoordinate, [this](int left) { SetLeft(left); });
  properties.Integer("Top", -kLargestCoordinate, kLargestCoordinate, [this](int top) { SetTop(top); });
  properties.Integer("Width", 0, kLargestCoordinate, [this](int width) { SetWidth(width); });
  properties.Integer("Height", 0, kLargestCoordinate, [this](int height) { SetHeight(height); });
  properties.String("Caption", [this](std::string caption) { SetCaption(std::move(caption)); });
  properties.Boolean("Visible", [this](bool visible) { SetVisible(visible); });
  properties.Boolean("Enabled", [this](bool enabled) { SetEnabled(enabled); });
  properties.Integer("TabOrder", 0, kLargestCoordinate, [this](int tab_order) { SetTabOrder(tab_order); });
  properties.Boolean("ParentColor", [this](bool parent_color) { SetParentColor(parent_color); });
}

bool TControl::AcceptsInput() const {
  // While a modal notice is open, no control takes input whatever its own state; otherwise it and
  // every ancestor must be visible and enabled.
  if (Application != nullptr && Application->ModalNoticeOpen()) return false;
  for (const TControl* control = this; control != nullptr; control = control->parent_) {
    if (!control->visible_ || !control->enabled_) return false;
  }
  return true;
}

void TControl::HandleNeeded() {
  if (peer_ != nullptr) return;
  ControlPeer* parent_peer = nullptr;
  if (parent_ != nullptr) {
    parent_->HandleNeeded();
    parent_peer = parent_->Peer();
  }
  // Widgets() throws if Initialize has not yet set up the widget set.
  WidgetSet& widget_set = Application->Widgets();
  // Set first: a peer lays out its control (and so measures) as it is made.
  measurer_ = &widget_set;
  peer_ = CreatePeer(widget_set, parent_peer);
  // Children get their peers only after this one exists, so each can be made inside it.
  CreateChildPeers();
}

void TControl::DestroyPeer() {
  peer_.reset();
  // Clearing the measurer makes Measurer() throw again until a new peer is made.
  measurer_ = nullptr;
}

void TControl::RefusePeerKind() const {
  throw std::logic_error("the peer of '" + Name() + "' (a " + ClassName() +
                         ") is of another kind than the change it is told of needs");
}

const TextMeasurer& TControl::Measurer() const {
  if (measurer_ == nullptr) {
    throw std::logic_error("the control '" + Name() +
                           "' has no native peer yet, so no widget set can measure its texts");
  }
  return *measurer_;
}

TWinControl::~TWinControl() {
  DestroyPeer();
  // Children are only detached, so their destructors later find no parent to reach back into.
  for (TControl* child : children_) child->parent_ = nullptr;
}

std::vector<TControl*> TWinControl::TabOrderList() const {
  std::vector<TControl*> ordered;
  // Children with a negative tab order are left out. The stable sort keeps equal tab orders in
  // child-list order.
  std::copy_if(children_.begin(), children_.end(), std::back_inserter(ordered),
               [](const TControl* child) { return child->TabOrder() >= 0; });
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  return ordered;
}

void TWinControl::DeclareProperties(TPropertyList& properties) {
  TControl::DeclareProperties(properties);
  properties.Integer("ClientWidth", 0, kLargestCoordinate, [this](int width) { SetClientWidth(width); });
  properties.Integer("ClientHeight", 0, kLargestCoordinate, [this](int height) { SetClientHeight(height); });
}

void TWinControl::SetClientSize(TSize size) { SetBoundsAndClientSize(BoundsRect(), size); }

void TWinControl::SetBoundsAndClientSize(const TRect& bounds, TSize client_size) {
  if (bounds == bounds_ && client_size == client_size_) return;
  bounds_ = bounds;
  client_size_ = client_size;
  // The client size is recorded but only the bounds are passed to the peer.
  if (peer_ != nullptr) peer_->SetBounds(bounds_);
}

void TWinControl::CreateChildPeers() {
  for (TControl* child : children_) child->HandleNeeded();
}

void TWinControl::DestroyPeer() {
  // Children first: their native widgets live inside this one.
  for (TControl* child : children_) child->DestroyPeer();
  TControl::DestroyPeer();
}

void TWinControl::InsertControl(TControl& control) { children_.push_back(&control); }

void TWinControl::RemoveControl(TControl& control) {
  // Removes every entry for the control; it is no error if there is none.
  children_.erase(std::remove(children_.begin(), children_.end(), &control), children_.end());
}

}  // namespace toolkit
