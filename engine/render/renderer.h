#pragma once
// Base of everything drawn in the scene: the component's enabled flag switches the
// drawing, and it holds a list of materials.
//
// Shared materials are the authored assets, possibly used by many renderers; changing
// one changes them all. material() / materials() give this renderer's own copies:
// the first call replaces the shared slot with a copy named "<name> (Instance)", so
// later changes touch only this renderer.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The first material, null when there is none.
  std::shared_ptr<Material> sharedMaterial() const;
  // Replaces the first slot (adds one when the list is empty).
  void setSharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copy of the first material; a renderer without materials gets
  // a fresh default one.
  std::shared_ptr<Material> material();
  // Its own copies of every material.
  std::vector<std::shared_ptr<Material>> materials();
  // The given materials become this renderer's own (no further copies are made).
  void setMaterial(std::shared_ptr<Material> material);
  void setMaterials(std::vector<std::shared_ptr<Material>> materials);

  // The drawn colour: the first material's "_Color", white without materials.
  Color mainColor() const;
  // The axis-aligned box around what is drawn, in world space.
  virtual Bounds bounds() const = 0;

  static void describe(TypeBuilder<Renderer>& t);

 protected:
  std::shared_ptr<Material> ownCopy(size_t slot);
  bool ownsMaterial(size_t slot) const { return slot < owned_.size() && owned_[slot]; }

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
};

}  // namespace engine
