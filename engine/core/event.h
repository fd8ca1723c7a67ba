#pragma once
// Multicast events. Handlers run in subscription order. Removing a handler takes out
// its last matching subscription. Raising copies nothing; handlers may subscribe or
// unsubscribe while the event is being raised: new handlers run from the next raise,
// removed handlers are not called again, even later in the same raise.
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <deque>

namespace engine {

// Identifies a handler for removal: an owner pointer plus the bytes of the callable
// it was made from (a member-function pointer or a free function), or a token.
struct HandlerKey {
  const void* owner = nullptr;
  uint64_t code[2] = {0, 0};

  template <typename F>
  static HandlerKey of(const void* owner, F callable) {
    static_assert(sizeof(F) <= sizeof(code), "handler key too large");
    HandlerKey key;
    key.owner = owner;
    std::memcpy(key.code, &callable, sizeof(F));
    return key;
  }
  bool operator==(const HandlerKey& o) const {
    return owner == o.owner && code[0] == o.code[0] && code[1] == o.code[1];
  }
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Subscribes a member function; unsubscribe with the same object and function.
  template <typename T, typename R, typename... Ps>
  void subscribe(T* object, R (T::*method)(Ps...)) {
    add(HandlerKey::of(object, method), [object, method](Args... args) { (object->*method)(args...); });
  }
  template <typename T, typename R, typename... Ps>
  void unsubscribe(T* object, R (T::*method)(Ps...)) {
    remove(HandlerKey::of(object, method));
  }
  // Subscribes a free function.
  void subscribe(void (*function)(Args...)) { add(HandlerKey::of(nullptr, function), function); }
  void unsubscribe(void (*function)(Args...)) { remove(HandlerKey::of(nullptr, function)); }
  // Subscribes any callable under a key of the caller's choosing (usually `this`).
  void subscribe(const void* owner, Handler handler) { add(HandlerKey{owner, {0, 0}}, std::move(handler)); }
  void unsubscribe(const void* owner) { remove(HandlerKey{owner, {0, 0}}); }

  void add(HandlerKey key, Handler handler) { entries_.push_back(Entry{key, std::move(handler), true}); }

  void remove(const HandlerKey& key) {
    for (size_t i = entries_.size(); i-- > 0;) {
      if (entries_[i].live && entries_[i].key == key) {
        if (raising_ > 0) {
          entries_[i].live = false;
          dirty_ = true;
        } else {
          entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
      }
    }
  }

  void clear() {
    if (raising_ > 0) {
      for (auto& e : entries_) e.live = false;
      dirty_ = true;
    } else {
      entries_.clear();
    }
  }

  void raise(Args... args) {
    if (entries_.empty()) return;
    const size_t count = entries_.size();
    ++raising_;
    struct Guard {
      Event* self;
      ~Guard() {
        if (--self->raising_ == 0 && self->dirty_) self->compact();
      }
    } guard{this};
    for (size_t i = 0; i < count; ++i) {
      if (!entries_[i].live) continue;
      // Erasure waits until the outermost raise ends and a deque keeps references
      // stable across push_back, so the handler can be called in place.
      entries_[i].handler(args...);
    }
  }
  void operator()(Args... args) { raise(args...); }

  size_t handlerCount() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.live ? 1 : 0;
    return n;
  }
  bool empty() const { return handlerCount() == 0; }

 private:
  struct Entry {
    HandlerKey key;
    Handler handler;
    bool live;
  };
  void compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    dirty_ = false;
  }

  std::deque<Entry> entries_;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
