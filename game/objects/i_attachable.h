#pragma once
// An object that accepts being grabbed by a hand (AttachToObject).
namespace game {

class AttachToObject;

class IAttachable {
 public:
  virtual ~IAttachable() = default;
  virtual void OnAttach(AttachToObject& attachToObject) = 0;
  virtual void OnBreak() = 0;
};

}  // namespace game
