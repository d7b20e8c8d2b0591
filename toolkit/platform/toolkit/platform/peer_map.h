// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// A widget set's own peers, found by their control. The core hands a widget
// set its parent's peer, and shows it other controls, as the core's types
// (ControlPeer, TControl); a set whose peers need the native side of another
// control (the container a child goes into, the controls a window orders for
// Tab, the window a notice belongs to) finds it here with the set's own
// type, instead of casting it out of ControlPeer. Each such peer holds an
// Entry for as long as it lives.
#pragma once

#include <unordered_map>

namespace toolkit {

class TControl;

template <class OwnPeer>
class PeerMap {
 public:
  class Entry {
   public:
    Entry(PeerMap& map, const TControl& control, OwnPeer& peer) : map_(map), control_(control) {
      map_.peers_[&control_] = &peer;
    }
    ~Entry() { map_.peers_.erase(&control_); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    PeerMap& map_;
    const TControl& control_;
  };

  // The peer of `control`; null for a control that has none of this kind.
  OwnPeer* Find(const TControl& control) const {
    const auto found = peers_.find(&control);
    return found != peers_.end() ? found->second : nullptr;
  }

 private:
  std::unordered_map<const TControl*, OwnPeer*> peers_;
};

}  // namespace toolkit
