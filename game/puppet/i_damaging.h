#pragma once
namespace game {

class IPlayerControl;

// Something that deals damage on behalf of a character.
class IDamaging {
 public:
  virtual ~IDamaging() = default;
  virtual IPlayerControl* Owner() const = 0;
  virtual void SetOwner(IPlayerControl* owner) = 0;
  virtual int Power() const = 0;
  virtual float Damage() const = 0;
};

}  // namespace game
