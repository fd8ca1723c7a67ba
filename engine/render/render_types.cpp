/*
 * Fills the global TypeRegistry with the rendering classes, giving for each one its base class and
 * the name it is registered under. The core types go in first, and a base that is registered here
 * comes before the classes derived from it: Texture before Texture2D and RenderTexture, Renderer
 * before MeshRenderer, and MeshRenderer before SkinnedMeshRenderer.
 */
#include "engine/render/render_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/render/ambient_light.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {

void registerRenderTypes() {
  registerCoreTypes();
  auto& types = TypeRegistry::global();
  types.add<Mesh, Asset>("Mesh");
  types.add<Material, DataAsset>("Material");
  types.add<Texture, DataAsset>("Texture");
  types.add<Texture2D, Texture>("Texture2D");
  types.add<RenderTexture, Texture>("RenderTexture");
  types.add<Renderer, Component>("Renderer");
  types.add<MeshRenderer, Renderer>("MeshRenderer");
  types.add<SkinnedMeshRenderer, MeshRenderer>("SkinnedMeshRenderer");
  types.add<LineRenderer, Renderer>("LineRenderer");
  types.add<Light, Component>("Light");
  types.add<AmbientLight, Component>("AmbientLight");
  types.add<Camera, Component>("Camera");
  types.add<FollowCamera, Component>("FollowCamera");
}

}  // namespace engine
