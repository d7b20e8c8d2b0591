// TControl and TWinControl: the visual components. The core object holds every
// property; a widget set's peer mirrors it on screen and is told of each change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/classes.h"
#include "toolkit/properties.h"
#include "toolkit/types.h"

namespace toolkit {

class ControlPeer;
class TextMeasurer;
class TWinControl;
class TForm;
class WidgetSet;

class TControl : public TComponent {
 public:
  ~TControl() override;

  std::string ClassName() const override { return "TControl"; }

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  // The top-level window the control sits in (itself for a form).
  TForm* ParentForm();
  // This control as a window, if it is one (TForm says so).
  virtual TForm* AsForm() { return nullptr; }
  // This control as one that may hold others (every TWinControl; whether a
  // description may put controls into it is AcceptsControls).
  virtual TWinControl* AsWinControl() { return nullptr; }

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  const TRect& BoundsRect() const { return bounds_; }
  void SetLeft(int left) { SetBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
  void SetTop(int top) { SetBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
  void SetWidth(int width) { SetBounds({bounds_.left, bounds_.top, width, bounds_.height}); }
  void SetHeight(int height) { SetBounds({bounds_.left, bounds_.top, bounds_.width, height}); }
  virtual void SetBounds(const TRect& bounds);

  const std::string& Caption() const { return caption_; }
  virtual void SetCaption(std::string caption);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  // Visible itself and every parent up to a shown window.
  bool IsShowing() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int tab_order);

  // Whether the control takes its parent's colour. Stored as the window
  // descriptions give it; every widget set draws controls in the system's
  // colours, so nothing reads it.
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool parent_color) { parent_color_ = parent_color; }

  // Whether input from the player may reach this control now. The one rule
  // for every input, a window's own included: the control and everything it
  // sits in, up to and including its window, are shown and enabled, and no
  // modal notice is open. So a hidden or disabled window takes nothing: no
  // click or choice inside it, and no request to close it either
  // (TForm::CloseRequested asks the window's AcceptsInput).
  bool AcceptsInput() const;

  // Lists the properties a window description may set on this class (each
  // class adds its own to its base class's).
  virtual void DeclareProperties(TPropertyList& properties);

  ControlPeer* Peer() const { return peer_.get(); }
  // Creates the native peer of this control (and of its children) if it has
  // none yet. Forms do this when first shown, so hidden windows cost nothing.
  void HandleNeeded();

 protected:
  TControl();

  virtual std::unique_ptr<ControlPeer> CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) = 0;
  virtual void CreateChildPeers() {}
  virtual void DestroyPeer();

  // Measures texts in the font of the widget set that made this control's
  // peer; a control without a peer has nothing to measure with (an error).
  const TextMeasurer& Measurer() const;
  bool CanMeasure() const { return measurer_ != nullptr; }

  // A class whose peer hears more than what every control has keeps the
  // peer its CreatePeer made with that type too (TForm's FormPeer). A peer
  // that a derived class's CreatePeer made of another kind cannot hear it:
  // telling it is a mistake in that class (std::logic_error).
  [[noreturn]] void RefusePeerKind() const;

 private:
  friend class TWinControl;

  TWinControl* parent_ = nullptr;
  TRect bounds_;
  std::string caption_;
  bool visible_ = true;
  bool enabled_ = true;
  int tab_order_ = -1;
  bool parent_color_ = true;
  const TextMeasurer* measurer_ = nullptr;
  std::unique_ptr<ControlPeer> peer_;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  std::string ClassName() const override { return "TWinControl"; }

  const std::vector<TControl*>& Controls() const { return children_; }
  // Children in the order Tab moves through them.
  std::vector<TControl*> TabOrderList() const;

  int ClientWidth() const { return client_size_.width; }
  int ClientHeight() const { return client_size_.height; }
  void SetClientWidth(int width) { SetClientSize({width, client_size_.height}); }
  void SetClientHeight(int height) { SetClientSize({client_size_.width, height}); }
  virtual void SetClientSize(TSize size);
  // Where the client area starts inside the control's own bounds.
  virtual TPoint ClientOrigin() const { return {0, 0}; }

  // Whether a window description may put other controls inside this one.
  virtual bool AcceptsControls() const { return false; }
  TWinControl* AsWinControl() override { return this; }

  void DeclareProperties(TPropertyList& properties) override;

 protected:
  TWinControl() = default;
  // Stores both at once and tells the peer once (BoundsChanged covers both).
  void SetBoundsAndClientSize(const TRect& bounds, TSize client_size);
  void CreateChildPeers() override;
  void DestroyPeer() override;

 private:
  friend class TControl;
  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);

  std::vector<TControl*> children_;
  TSize client_size_;
};

}  // namespace toolkit
