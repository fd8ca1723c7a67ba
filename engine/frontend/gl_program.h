#pragma once
// A linked GLSL program with cached uniform locations.
#include <string>
#include <unordered_map>

#include "engine/frontend/gl.h"
#include "engine/math/math.h"

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Throws std::runtime_error with the compiler's log when a stage does not build.
  void build(const char* vertexSource, const char* fragmentSource);
  void use() const { glUseProgram(id_); }
  GLint uniform(const std::string& name);

  void set(const std::string& name, const Matrix4x4& m) { glUniformMatrix4fv(uniform(name), 1, GL_FALSE, m.values); }
  void set(const std::string& name, Color c) { glUniform4f(uniform(name), c.r, c.g, c.b, c.a); }
  void set(const std::string& name, Vector3 v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
  void set(const std::string& name, float f) { glUniform1f(uniform(name), f); }
  void set(const std::string& name, int i) { glUniform1i(uniform(name), i); }

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine
