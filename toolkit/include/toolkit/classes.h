// TObject and TComponent: the root of every toolkit class, and the owner tree
// that releases everything a component owns when the owner goes away.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual std::string ClassName() const { return "TObject"; }
};

// The handler type of every event the program binds (OnClick).
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
 public:
  ~TComponent() override;

  std::string ClassName() const override { return "TComponent"; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  TComponent* Owner() const { return owner_; }

  // Takes ownership: the component lives until this owner is destroyed.
  template <class T>
  T& InsertComponent(std::unique_ptr<T> component) {
    T& inserted = *component;
    AdoptComponent(std::move(component));
    return inserted;
  }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index).get(); }
  TComponent* FindComponent(const std::string& name) const;

  // True while the component is being built from a stored description: the
  // stored values hold as given, nothing reacts to them yet.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

 protected:
  // Releases every owned component, last created first.
  void DestroyComponents();

 private:
  void AdoptComponent(std::unique_ptr<TComponent> component);

  std::string name_;
  TComponent* owner_ = nullptr;
  bool loading_ = false;
  std::vector<std::unique_ptr<TComponent>> components_;
};

}  // namespace toolkit
