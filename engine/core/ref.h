#pragma once
// Handles to scene objects and components. A Ref reads as empty once what it points
// to has been destroyed, so holders never see a dangling pointer.
#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

// Base for everything a Ref can point at.
class Referable {
 public:
  Referable() : life_(std::make_shared<LifeToken>()) {}
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { life_->alive = false; }

  bool alive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 protected:
  void markDestroyed() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target_) life_ = lifeOf(target_);
  }
  Ref(T& target) : Ref(&target) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.get()) {
    if (target_) life_ = other.lifeToken();
  }

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() {
    target_ = nullptr;
    life_.reset();
  }
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 private:
  template <typename U>
  static std::shared_ptr<LifeToken> lifeOf(U* target) {
    if constexpr (std::is_base_of_v<Referable, U>) {
      return static_cast<const Referable*>(target)->lifeToken();
    } else if constexpr (requires { target->lifeToken(); }) {
      return target->lifeToken();  // parts of an object that live exactly as long (placements)
    } else {
      // Interfaces: the object must also be a Referable (every component is).
      auto* referable = dynamic_cast<const Referable*>(target);
      return referable ? referable->lifeToken() : std::make_shared<LifeToken>();
    }
  }

  T* target_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

// A Ref made from an interface pointer, e.g. refTo(static_cast<IFoo*>(component)).
template <typename T>
Ref<T> refTo(T* target) {
  return Ref<T>(target);
}

}  // namespace engine
