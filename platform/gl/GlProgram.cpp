/*
 * Turns a pair of GLSL sources into a linked program: each stage is compiled from its own text,
 * both are attached and linked, and a failing step throws with the driver's log. Once constructed,
 * the object holds a linked program until its destructor deletes it.
 */
#include "gl/GlProgram.h"

#include <vector>

#include "orbitra/EngineError.h"

namespace orbitra {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing zero. When it is 0 the buffer still gets one zero
    // byte, so the result is a valid empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(name) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // GL keeps an attached shader alive as long as the program needs it, so this only marks it for
    // deletion.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The log is read before the program goes, and the deletion is done by hand because a
        // constructor that throws runs no destructor.
        const std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw EngineError("shader program " + name_ + " does not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

GLuint GlProgram::compile(GLenum stage, std::string_view source) const {
    const std::string text = std::string("#version 300 es\nprecision highp float;\n") + std::string(source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw EngineError("shader " + name_ + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                          " does not compile: " + log);
    }
    return shader;
}

}  // namespace orbitra
