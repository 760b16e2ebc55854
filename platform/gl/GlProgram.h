#pragma once

#include <string>
#include <string_view>

#include "gl/Gl.h"

namespace orbitra {

// A shader program. Sources are GLSL ES 3.00 without the #version line, which is added here so
// the same text serves GL ES 3.0 and WebGL2. Making one hands the sources to the driver, which
// compiles and links them while the caller goes on (beside it, where it compiles in parallel);
// nothing waits for it until the program is first used or asked for a uniform, and that checks
// the result: compile and link errors throw EngineError with the driver's log.
class GlProgram {
public:
    // Whether the current context tells a program's progress without waiting for it
    // (KHR_parallel_shader_compile, enabled by the front end): then ready() asks it. Off at start.
    static void setCompletionAnswered(bool answered);

    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // True once the driver has compiled and linked it, so that using it waits for nothing; the
    // result is checked then (and errors thrown as by use). Where the context cannot tell, this
    // waits and is true.
    bool ready() const;
    void use() const {
        checkOnce();
        glUseProgram(program_);
    }
    // -1 when the program has no such uniform (the driver may drop unused ones).
    GLint uniform(const char* name) const {
        checkOnce();
        return glGetUniformLocation(program_, name);
    }

private:
    GLuint compile(GLenum stage, std::string_view source) const;
    void checkOnce() const {
        if (!checked_) {
            check();
        }
    }
    void check() const;
    void checkCompiled(GLuint shader, const char* stage) const;

    std::string name_;
    GLuint vertex_ = 0;
    GLuint fragment_ = 0;
    GLuint program_ = 0;
    // Set once compile and link are known to have worked; the shaders are deleted then.
    mutable bool checked_ = false;
};

}  // namespace orbitra
