#pragma once

#include <cstdint>
#include <vector>

#include "gl/Gl.h"
#include "gl/GlUiShader.h"
#include "math/Mat4.h"
#include "ui/GlyphQuad.h"
#include "ui/UiDrawItem.h"

namespace orbitra {

// The quads of one UI pass in one vertex buffer, drawn in order: every vertex carries its quad's
// whole look (GlUiShader reads it), so a run of quads needing the same program variant is one
// draw call. Glyphs come from one texture holding the regular face's atlas above the bold one's.
// Needs a current GL context.
class GlUiBatch {
public:
    // The heights of the two faces' atlases, stacked in the one texture.
    GlUiBatch(int regularAtlasHeight, int boldAtlasHeight);
    ~GlUiBatch();
    GlUiBatch(const GlUiBatch&) = delete;
    GlUiBatch& operator=(const GlUiBatch&) = delete;

    void clear();
    bool empty() const { return vertices_.empty(); }

    // `placement` takes the canvas-like layout coordinates (x right, y down) of a sprite or a run's
    // glyphs to where they are drawn: the identity on a canvas, a pose in the world for 3D text.
    void addSprite(const SpriteQuad& quad, const Mat4& placement);
    void addText(const TextRun& run, const std::vector<GlyphQuad>& glyphs, const Mat4& placement);

    // Uploads and draws everything added since the last clear; `matrix` takes vertex positions
    // to clip space. The atlas must be bound to texture unit 0.
    void draw(const GlUiShader& shader, const Mat4& matrix);

private:
    struct Vertex {
        float position[3];
        float local[2];
        float shape[4];
        float fillTop[4];
        float fillBottom[4];
        float outline[4];
        float shadow[4];
        float style[4];
        float icon[4];
        float iconColor[4];
        float clip[4];
    };
    // Consecutive quads drawn by one program variant.
    struct Run {
        GlUiShader::Variant variant;
        std::size_t firstQuad;
        std::size_t quads;
    };

    void addQuad(GlUiShader::Variant variant, Vertex look, const Vec3 (&positions)[4], const Vec2 (&locals)[4]);
    void ensureIndices(std::size_t quads);

    // The share of the texture's height each face takes; the bold face starts below the regular.
    float regularRows_;
    float boldRows_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::size_t indexedQuads_ = 0;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

}  // namespace orbitra
