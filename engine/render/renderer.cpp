/*
 * Holds a renderer's material slots and, in owned_, a flag per slot telling whether that material
 * counts as the renderer's own. The shared setters clear flags and the own-material setters set
 * them. material() and materials() go through ownCopy, which replaces an unowned slot by a copy on
 * first access and hands back that same copy afterwards.
 */
#include "engine/render/renderer.h"

namespace engine {

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

// `slot` must be below materials_.size(); it is not checked here. Slots that have no flag yet, as
// after the field reader filled materials_ directly, count as shared.
std::shared_ptr<Material> Renderer::ownCopy(size_t slot) {
  if (owned_.size() != materials_.size()) owned_.resize(materials_.size(), false);
  if (!owned_[slot]) {
    auto copy = materials_[slot] ? std::make_shared<Material>(*materials_[slot]) : std::make_shared<Material>();
    copy->name = (materials_[slot] ? materials_[slot]->name : std::string("Default")) + " (Instance)";
    // The copy keeps the source's path, so writing the renderer out names the asset
    // it came from.
    materials_[slot] = std::move(copy);
    owned_[slot] = true;
  }
  return materials_[slot];
}

// An empty list first gets a null slot, which ownCopy then turns into a material named "Default
// (Instance)".
std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    owned_.push_back(false);
  }
  return ownCopy(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) ownCopy(i);
  return materials_;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
  setSharedMaterial(std::move(material));
  owned_[0] = true;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), true);
}

// Reads the slot as it is, so asking for the colour makes no copy; a null first slot also gives
// white.
Color Renderer::mainColor() const {
  const auto first = sharedMaterial();
  return first ? first->color() : Color::white();
}

void Renderer::describe(TypeBuilder<Renderer>& t) {
  // Authored lists are shared assets; setSharedMaterials is not needed because the
  // ownership flags follow the list size lazily (ownCopy).
  t.field("materials", &Renderer::materials_);
}

}  // namespace engine
