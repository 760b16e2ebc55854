#pragma once

#include <string>
#include <string_view>

#include "gl/Gl.h"

namespace orbitra {

// A linked shader program. Sources are GLSL ES 3.00 without the #version line, which is added
// here so the same text serves GL ES 3.0 and WebGL2. Compile and link errors throw EngineError
// with the driver's log.
class GlProgram {
public:
    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }
    // -1 when the program has no such uniform (the driver may drop unused ones).
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint compile(GLenum stage, std::string_view source) const;

    std::string name_;
    GLuint program_ = 0;
};

}  // namespace orbitra
