/*
 * Compiles a vertex and a fragment stage, links them into one program and remembers each uniform's
 * location by name. build has to come before uniform, since locations belong to the linked
 * program. A stage or link that fails ends in an exception carrying the GL log.
 */
#include "engine/frontend/gl_program.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {
GLuint compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

void GlProgram::build(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // The program is already linked, so the stage objects are only marked here and go away together
  // with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
}

// A name the program does not use yields -1, which is cached too; glUniform calls ignore that
// location.
GLint GlProgram::uniform(const std::string& name) {
  if (auto it = uniforms_.find(name); it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(id_, name.c_str());
  uniforms_[name] = location;
  return location;
}

}  // namespace engine
