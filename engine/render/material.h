#pragma once
// Materials: a shader name and named shader properties (floats, vectors, colours,
// textures). The headless engine has no shaders; a material simply holds the values
// that game logic sets and reads, and the front end uses "_Color" (and the line and
// UI colours) when it draws.
//
// Property names map to stable integer ids (propertyToId), so hot paths can look
// them up once. Reading a property that was never set gives 0, a zero vector, clear
// black or no texture; hasProperty tells whether it was set.
//
// Authored materials are data assets ("Materials/Red.json"):
//   {"type": "Material", "shader": "Standard", "color": [1, 0, 0, 1],
//    "floats": {"_ShineWidth": 0.2}, "vectors": {"_Position1": [0, 0, 0, 0]},
//    "colors": {"_TintColor": "#00000080"}, "textures": {"_MainTex": "RenderTextures/X.json"}}
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/type_registry.h"
#include "engine/math/math.h"

namespace engine {

class Texture;

class Material : public DataAsset {
 public:
  static constexpr const char* kDefaultShader = "Standard";
  static constexpr const char* kColorProperty = "_Color";
  static constexpr const char* kMainTextureProperty = "_MainTex";

  // A "Standard" material whose "_Color" is white.
  Material();
  explicit Material(std::string shaderName);
  // A copy with the same shader and property values (used for per-renderer instances).
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::string& shader() const { return shader_; }
  void setShader(std::string shaderName) { shader_ = std::move(shaderName); }

  static int propertyToId(std::string_view name);
  static const std::string& propertyName(int id);

  bool hasProperty(std::string_view name) const { return hasProperty(propertyToId(name)); }
  bool hasProperty(int id) const;

  float getFloat(std::string_view name) const { return getFloat(propertyToId(name)); }
  float getFloat(int id) const;
  void setFloat(std::string_view name, float value) { setFloat(propertyToId(name), value); }
  void setFloat(int id, float value) { floats_[id] = value; }

  Vector4 getVector(std::string_view name) const { return getVector(propertyToId(name)); }
  Vector4 getVector(int id) const;
  void setVector(std::string_view name, Vector4 value) { setVector(propertyToId(name), value); }
  void setVector(int id, Vector4 value) { vectors_[id] = value; }

  Color getColor(std::string_view name) const { return getColor(propertyToId(name)); }
  Color getColor(int id) const;
  void setColor(std::string_view name, Color value) { setColor(propertyToId(name), value); }
  void setColor(int id, Color value) { colors_[id] = value; }

  std::shared_ptr<Texture> getTexture(std::string_view name) const { return getTexture(propertyToId(name)); }
  std::shared_ptr<Texture> getTexture(int id) const;
  void setTexture(std::string_view name, std::shared_ptr<Texture> value) { setTexture(propertyToId(name), std::move(value)); }
  void setTexture(int id, std::shared_ptr<Texture> value) { textures_[id] = std::move(value); }

  // The main colour ("_Color").
  Color color() const { return getColor(kColorProperty); }
  void setColor(Color value) { setColor(kColorProperty, value); }
  std::shared_ptr<Texture> mainTexture() const { return getTexture(kMainTextureProperty); }
  void setMainTexture(std::shared_ptr<Texture> texture) { setTexture(kMainTextureProperty, std::move(texture)); }

  // Every set property, by id (debug dumps, the renderer).
  const std::map<int, float>& floats() const { return floats_; }
  const std::map<int, Vector4>& vectors() const { return vectors_; }
  const std::map<int, Color>& colors() const { return colors_; }
  const std::map<int, std::shared_ptr<Texture>>& textures() const { return textures_; }

  static void describe(TypeBuilder<Material>& t);

 private:
  std::string shader_ = kDefaultShader;
  std::map<int, float> floats_;
  std::map<int, Vector4> vectors_;
  std::map<int, Color> colors_;
  std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
