#pragma once
// Whether the device reports any kind of network reachability (cellular or local network).
namespace engine {

class IReachability {
 public:
  virtual ~IReachability() = default;
  virtual bool isReachable() const = 0;
};

// The desktop answer: reachable unless told otherwise (settings or a test).
class StandInReachability final : public IReachability {
 public:
  explicit StandInReachability(bool reachable = true) : reachable_(reachable) {}
  bool isReachable() const override { return reachable_; }
  void setReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};

}  // namespace engine
