/*
 * Sends a vertex and a fragment shader to the driver in the constructor and puts off every status
 * question until the program is needed. ready(), use() and uniform() then go through checkOnce(),
 * which runs check() until it has once succeeded. The checked_ flag also settles who deletes the
 * shaders: check() does so on success, otherwise the destructor does.
 */
#include "gl/GlProgram.h"

#include <vector>

#include "orbitra/EngineError.h"

namespace orbitra {

namespace {

// One context a process, so one answer.
bool completionAnswered = false;

// A length of 0 still gets a one-byte zeroed buffer, so the result is an empty string rather than
// a read past the end.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

}  // namespace

// Without the extension the completion query only raises a GL error and leaves done at GL_FALSE,
// so ready() would stay false.
void GlProgram::setCompletionAnswered(bool answered) { completionAnswered = answered; }

// Nothing here asks the driver anything: every question waits for the compile.
GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(name),
      vertex_(compile(GL_VERTEX_SHADER, vertexSource)),
      fragment_(compile(GL_FRAGMENT_SHADER, fragmentSource)),
      program_(glCreateProgram()) {
    glAttachShader(program_, vertex_);
    glAttachShader(program_, fragment_);
    glLinkProgram(program_);
}

// A failed check() throws before it sets checked_, so the shaders are still held here.
GlProgram::~GlProgram() {
    glDeleteProgram(program_);
    if (!checked_) {
        glDeleteShader(vertex_);
        glDeleteShader(fragment_);
    }
}

bool GlProgram::ready() const {
    if (!checked_ && completionAnswered) {
        GLint done = GL_FALSE;
        glGetProgramiv(program_, GL_COMPLETION_STATUS_KHR, &done);
        if (done != GL_TRUE) {
            return false;
        }
    }
    checkOnce();
    return true;
}

GLuint GlProgram::compile(GLenum stage, std::string_view source) const {
    // The version line has to come first in the source. The copy also supplies the terminating
    // null that the null length argument below relies on.
    const std::string text = std::string("#version 300 es\nprecision highp float;\n") + std::string(source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    return shader;
}

// A shader that does not compile says more than the link that fails for it.
void GlProgram::check() const {
    checkCompiled(vertex_, "vertex");
    checkCompiled(fragment_, "fragment");
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        throw EngineError("shader program " + name_ + " does not link: " + infoLog(program_, true));
    }
    // Attached, they go with the program.
    glDeleteShader(vertex_);
    glDeleteShader(fragment_);
    checked_ = true;
}

void GlProgram::checkCompiled(GLuint shader, const char* stage) const {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        throw EngineError("shader " + name_ + " (" + stage + ") does not compile: " + infoLog(shader, false));
    }
}

}  // namespace orbitra
