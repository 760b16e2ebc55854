#pragma once

#include <optional>
#include <string_view>

#include "gl/GlProgram.h"

namespace orbitra {

// A program and the uniform locations its drawing keeps, found at its first use rather than when
// it is made: asking for them waits for the link, which the driver may still be doing. Uniforms
// is made from the program while it is current, so it may also set the uniforms that never
// change.
template <class Uniforms>
class GlProgramWith {
public:
    GlProgramWith(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
        : program_(name, vertexSource, fragmentSource) {}

    // True once the program is linked (see GlProgram::ready); its uniforms are found then.
    bool ready() const {
        if (!program_.ready()) {
            return false;
        }
        use();
        return true;
    }
    // Makes the program current and gives its uniforms.
    const Uniforms& use() const {
        program_.use();
        if (!uniforms_) {
            uniforms_.emplace(program_);
        }
        return *uniforms_;
    }

private:
    GlProgram program_;
    mutable std::optional<Uniforms> uniforms_;
};

}  // namespace orbitra
