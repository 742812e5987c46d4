#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// `prelude` is put before both sources, which are in that version of the shading language. Throws, with the
    /// driver's message, when they do not compile.
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {},
            std::string_view version = "300 es");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    // These set a uniform of the program in use. One that it does not have is passed over.

    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLuint _name;
};

}  // namespace engine::gl
