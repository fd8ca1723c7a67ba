#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// Enabled renderers in the order they were enabled; filtered by world when read. Refs,
// so a renderer torn down without onDisable (its world destroyed) reads as gone.
std::vector<Ref<MeshRenderer>>& rendererList() {
  static std::vector<Ref<MeshRenderer>> renderers;
  return renderers;
}
}  // namespace

void MeshRenderer::onEnable() { rendererList().push_back(Ref<MeshRenderer>(this)); }

void MeshRenderer::onDisable() {
  auto& list = rendererList();
  list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<MeshRenderer>& r) { return !r || r.get() == this; }),
             list.end());
}

void MeshRenderer::allEnabled(std::vector<MeshRenderer*>& out, const World* world) {
  out.clear();
  if (!world) world = World::current();
  auto& list = rendererList();
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<MeshRenderer>& r) { return !r; }), list.end());
  for (const Ref<MeshRenderer>& ref : list) {
    MeshRenderer* r = ref.get();
    if (&r->world() == world && r->isActiveAndEnabled()) out.push_back(r);
  }
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  if (!mesh_ || mesh_->vertices().empty()) return {t.position(), Vector3::zero()};
  const Matrix4x4 m = t.localToWorldMatrix();
  const Bounds local = mesh_->bounds();
  // The world box of a transformed box: centre moves, extents take |M| (Arvo's method).
  Bounds world;
  world.center = m.multiplyPoint3x4(local.center);
  for (int row = 0; row < 3; ++row) {
    world.extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                         std::fabs(m(row, 2)) * local.extents.z;
  }
  return world;
}

void MeshRenderer::onCreate() {
  if (color_) {
    material()->setColor(*color_);
    color_.reset();
  }
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
  t.field("mesh", &MeshRenderer::mesh_);
  t.field("texture", &MeshRenderer::texture);
  t.field("textureScale", &MeshRenderer::textureScale);
  // "color" reads into the pending colour; written out, it is the own copy's colour
  // (so a copy of a live object keeps its tint), or null while the shared one is used.
  FieldInfo color;
  color.name = "color";
  color.flags = kFieldSerialized;
  color.valueType = typeid(std::optional<Color>);
  color.read = [](void* o, const Json& j, ReadContext& c) {
    FieldCodec<std::optional<Color>>::read(static_cast<MeshRenderer*>(o)->color_, j, c);
  };
  color.write = [](const void* o, WriteContext& c) -> Json {
    const auto* r = static_cast<const MeshRenderer*>(o);
    if (r->color_) return FieldCodec<Color>::write(*r->color_, c);
    if (r->ownsMaterial(0) && r->sharedMaterial()) return FieldCodec<Color>::write(r->sharedMaterial()->color(), c);
    return nullptr;
  };
  color.copy = [](void* d, const void* s) {
    static_cast<MeshRenderer*>(d)->color_ = static_cast<const MeshRenderer*>(s)->color_;
  };
  color.address = [](void* o) -> void* { return &static_cast<MeshRenderer*>(o)->color_; };
  t.info().ownFields.push_back(std::move(color));
}

}  // namespace engine
