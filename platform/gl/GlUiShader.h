#pragma once

#include <array>
#include <memory>

#include "gl/GlProgramWith.h"
#include "math/Mat4.h"

namespace orbitra {

// The programs UI quads are drawn with, all reading the same vertices: glyphs from the font
// atlas, and sprites from their signed distances (shape, gradient, outline, shadow, icon, fill
// cut). Each variant leaves out what its quads do not need. Output is premultiplied alpha.
class GlUiShader {
public:
    enum Variant : int {
        kGlyphs,
        kShapes,          // shape, gradient, outline, rectangular fill cut
        kShadowedShapes,  // and a drop shadow
        kSprites,         // and icons, the shine and radial fills
        kVariants
    };

    // What a vertex's kind says it is; sprite kinds follow SpriteShape.
    static constexpr float kRoundedRect = 2.0f;
    // How a radial quad's fill is cut: by a clockwise sector from the top.
    static constexpr float kClipRect = 0.0f;
    static constexpr float kClipRadial = 1.0f;

    // Starts compiling the programs (see GlProgram): needs a current GL context.
    GlUiShader();

    void use(Variant variant, const Mat4& matrix) const;
    // True once the programs are compiled and linked (see GlProgram::ready).
    bool ready() const;

private:
    // Where the quads' matrix goes; the glyphs' atlas is on texture unit 0.
    struct Uniforms {
        explicit Uniforms(const GlProgram& program);
        GLint matrix;
    };

    std::array<std::unique_ptr<GlProgramWith<Uniforms>>, kVariants> programs_;
};

}  // namespace orbitra
