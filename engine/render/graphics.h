#pragma once
// Image copies between textures ("blits"), optionally through a material's shader.
//
// There are no GPU shaders in the headless engine: a shader used in blits is a C++
// function registered under the shader's name, run on the pixels. Without one, a blit
// copies the source, stretched to the destination's size (nearest pixel).
#include <functional>
#include <string>

namespace engine {

class Material;
class Texture;
class RenderTexture;

using BlitShader = std::function<void(const Texture& source, RenderTexture& destination, const Material& material)>;

class Graphics {
 public:
  // A null destination means the screen, which headless runs do not keep. The
  // destination becomes the active render target (RenderTexture::active()).
  static void blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr);
  static void registerBlitShader(const std::string& shader, BlitShader function);
  static void clearBlitShaders();
};

}  // namespace engine
