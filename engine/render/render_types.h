#pragma once
namespace engine {
// Registers the rendering classes by name (Mesh, Material, Texture, Texture2D,
// RenderTexture, Renderer, MeshRenderer, SkinnedMeshRenderer, LineRenderer, Light,
// Camera, FollowCamera) with their fields, after the core types. Calling it again does
// nothing.
void registerRenderTypes();
}  // namespace engine
