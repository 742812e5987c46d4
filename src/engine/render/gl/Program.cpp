/*
 * Builds a GL program out of two shader sources and sets its uniforms. The constructor compiles
 * both stages, keeps their logs, links, and asks only for the link status, since a stage that
 * failed to compile makes the link fail too. The setters act on the current program, so Use comes
 * first.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine::gl {
namespace {

std::string LogOf(GLuint name, decltype(glGetShaderInfoLog) read) {
    std::array<char, 1024> log{};
    read(name, log.size(), nullptr, log.data());
    return log.data();
}

/// Returns the compiler's messages.
std::string AddShader(GLuint program, GLenum stage, std::string_view version, std::string_view prelude,
                      std::string_view source) {
    const std::string text = fmt::format("#version {}\nprecision highp float;\n{}\n{}", version, prelude, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = LogOf(shader, glGetShaderInfoLog);
    // An attached shader is only marked for deletion here; the driver frees it along with the
    // program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude, std::string_view version)
    : _name(glCreateProgram()) {
    std::string log = AddShader(_name, GL_VERTEX_SHADER, version, prelude, vertex);
    log += AddShader(_name, GL_FRAGMENT_SHADER, version, prelude, fragment);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    log += LogOf(_name, glGetProgramInfoLog);
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // once its log has been read.
    glDeleteProgram(_name);
    throw std::runtime_error("The graphics driver refused a shader: " + log);
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

void Program::Set(const char* name, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_name, name), 1, &value.x);
}

void Program::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, name), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl
