/*
 * Turns sprites and glyphs into vertices on the CPU and hands them to GL. addSprite and addText
 * each work out a quad's look, corners and local coordinates, then pass them to addQuad, which
 * appends four vertices and extends or opens a run. draw uploads the whole vertex list at once and
 * issues one indexed call per run, through the vertex array whose layout the constructor fixed.
 * The attribute table, the Vertex struct and the shader's locations must stay in the same order.
 * draw leaves the quads in place, so a new batch has to start with clear.
 */
#include "gl/GlUiBatch.h"

#include <algorithm>
#include <cstddef>

#include "gl/GlBufferOffset.h"
#include "gl/GlUiShader.h"

namespace orbitra {

namespace {

// Beyond any canvas: an edge that cuts nothing.
constexpr float kFar = 1e6f;
// Room around a shape for its anti-aliased edge.
constexpr float kEdgeMargin = 2.0f;
// Float counts of Vertex's fields in declaration order; the index is the attribute location in the
// vertex shader. They add up to 3 + 2 + 9 * 4 = 41.
constexpr int kAttributeSizes[] = {3, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4};

void put(float (&out)[4], float a, float b, float c, float d) {
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
}

void put(float (&out)[4], Rgba c) { put(out, c.r, c.g, c.b, c.a); }

Rgba multiply(Rgba a, Rgba b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The fragment shader tells kinds apart with thresholds halfway between whole numbers (2.5, 3.5,
// 4.5, 5.5), so SpriteShape's order must follow that chain of tests.
float shapeKind(SpriteShape shape) { return GlUiShader::kRoundedRect + static_cast<float>(static_cast<int>(shape)); }

// The leanest program that draws the sprite as it is now.
GlUiShader::Variant variantFor(const Sprite& sprite, const SpriteQuad& quad) {
    // Only a partial radial fill needs the sector code: a fill of 0.25 shows the quarter from the
    // top clockwise to the right. Horizontal and vertical fills use the clip rectangle, which
    // every sprite variant tests.
    const bool radialCut = quad.fillDirection == FillDirection::Radial && quad.fill < 1.0f;
    if (sprite.icon != SpriteIcon::None || sprite.shape == SpriteShape::Shine || radialCut) {
        // This variant also draws shadows, so it needs no separate check of hasShadow.
        return GlUiShader::kSprites;
    }
    return sprite.hasShadow() ? GlUiShader::kShadowedShapes : GlUiShader::kShapes;
}

}  // namespace

GlUiBatch::GlUiBatch(int regularAtlasHeight, int boldAtlasHeight) {
    // With atlases 512 and 256 rows high, the regular face takes 2/3 of the texture and the bold
    // one 1/3.
    const float total = static_cast<float>(regularAtlasHeight + boldAtlasHeight);
    regularRows_ = static_cast<float>(regularAtlasHeight) / total;
    boldRows_ = static_cast<float>(boldAtlasHeight) / total;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The element buffer binding is stored in the vertex array, so binding the array in draw
    // brings the indices back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    std::size_t offset = 0;
    GLuint location = 0;
    for (const int size : kAttributeSizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), glBufferOffset(offset));
        offset += static_cast<std::size_t>(size) * sizeof(float);
        ++location;
    }
    // Unbound so that later element buffer bindings elsewhere cannot change this array.
    glBindVertexArray(0);
    static_assert(sizeof(Vertex) == 41 * sizeof(float), "the attribute table must cover the vertex");
}

GlUiBatch::~GlUiBatch() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlUiBatch::addSprite(const SpriteQuad& quad, const Mat4& placement) {
    static const Sprite kPlain{};
    const Sprite& sprite = quad.sprite != nullptr ? *quad.sprite : kPlain;
    const Vec2 half = quad.rect.size * 0.5f;
    const Vec2 centre = quad.rect.origin + half;
    const auto tinted = [&](Rgba c) { return quad.adjust.apply(multiply(c, quad.color)); };
    const bool radial = quad.fillDirection == FillDirection::Radial;

    Vertex look{};
    // A ring's thickness grows inwards from the rim: radius 10 and thickness 4 put its edges at 10
    // and 6.
    const float param = sprite.shape == SpriteShape::Ring ? sprite.thickness : sprite.cornerRadius;
    put(look.shape, shapeKind(sprite.shape), half.x, half.y, param);
    put(look.fillTop, tinted(sprite.fillTop));
    put(look.fillBottom, tinted(sprite.fillBottom));
    put(look.outline, tinted(sprite.outline));
    // A shadow takes the control's state and the tint's transparency, not the tint's colour.
    const Rgba shadow = quad.adjust.apply(sprite.shadow);
    put(look.shadow, shadow.r, shadow.g, shadow.b, shadow.a * quad.color.a);
    // A press shortens a downward shadow, at most to nothing: an offset of 6 becomes 2 for a drop
    // of 4 and 0 for a drop of 10. An upward offset is left as it is.
    const float shadowDrop = sprite.shadowOffset.y - std::min(quad.pressDrop, std::max(sprite.shadowOffset.y, 0.0f));
    put(look.style, sprite.outlineWidth, sprite.shadowBlur, sprite.shadowOffset.x, shadowDrop);
    put(look.icon, static_cast<float>(static_cast<int>(sprite.icon)), sprite.iconSize * std::min(half.x, half.y),
        quad.fill, radial ? GlUiShader::kClipRadial : GlUiShader::kClipRect);
    put(look.iconColor, tinted(sprite.iconColor));
    // The clip is measured from the shape's centre, like the local coordinates it is compared
    // with.
    put(look.clip, -kFar, -kFar, kFar, kFar);

    // The quad covers the shape, its shadow and its soft edge; a bar's fill cuts its moving edge.
    const float margin = sprite.shadowReach() + kEdgeMargin;
    Vec2 boxMin = quad.rect.origin - Vec2{margin, margin};
    Vec2 boxMax = quad.rect.origin + quad.rect.size + Vec2{margin, margin};
    if (quad.fill < 1.0f && !radial) {
        const UiRect shown = quad.shownPart();
        if (quad.fillDirection == FillDirection::Horizontal) {
            // Moves the right-hand cut. For a rect at x 100, 200 wide, with 50 shown, the cut lies
            // at 100 + 50 - 200 = -50 from the centre, and the quad ends at 152.
            look.clip[2] = shown.origin.x + shown.size.x - centre.x;
            boxMax.x = std::min(boxMax.x, shown.origin.x + shown.size.x + kEdgeMargin);
        } else {
            // y points down, so raising the minimum cuts the top and leaves the lower part of the
            // bar showing.
            look.clip[1] = shown.origin.y - centre.y;
            boxMin.y = std::max(boxMin.y, shown.origin.y - kEdgeMargin);
        }
    }
    // Top left, top right, bottom left, bottom right: ensureIndices builds its triangles on this
    // order.
    const Vec2 corners[4] = {boxMin, {boxMax.x, boxMin.y}, {boxMin.x, boxMax.y}, boxMax};
    Vec3 positions[4];
    Vec2 locals[4];
    for (std::size_t c = 0; c < 4; ++c) {
        positions[c] = placement.transformPoint({corners[c].x, corners[c].y, 0.0f});
        // Taken before the placement, so the shader measures distances in layout units however the
        // quad is posed.
        locals[c] = corners[c] - centre;
    }
    addQuad(variantFor(sprite, quad), look, positions, locals);
}

void GlUiBatch::addText(const TextRun& run, const std::vector<GlyphQuad>& glyphs, const Mat4& placement) {
    Vertex look{};
    put(look.fillTop, run.color);
    put(look.shadow, run.shadow);
    const float rows = run.bold ? boldRows_ : regularRows_;
    const float firstRow = run.bold ? regularRows_ : 0.0f;
    for (std::size_t i = run.firstGlyph; i < run.firstGlyph + run.glyphCount; ++i) {
        const GlyphQuad& glyph = glyphs[i];
        // A glyph's v is a share of its own face's atlas. With atlases of 512 and 256 rows, a bold
        // v of 0.5 becomes 0.667 + 0.5 * 0.333 = 0.833 of the joint texture.
        const Vec2 uvMin{glyph.uvMin.x, firstRow + glyph.uvMin.y * rows};
        const Vec2 uvMax{glyph.uvMax.x, firstRow + glyph.uvMax.y * rows};
        // The shader finds the shadow by reading the glyph's field that far back, in atlas units.
        look.style[2] = run.shadowOffset.x * (uvMax.x - uvMin.x) / glyph.rect.size.x;
        look.style[3] = run.shadowOffset.y * (uvMax.y - uvMin.y) / glyph.rect.size.y;
        const Vec2 min = glyph.rect.origin;
        const Vec2 max = glyph.rect.origin + glyph.rect.size;
        const Vec3 positions[4] = {
            placement.transformPoint({min.x, min.y, 0.0f}), placement.transformPoint({max.x, min.y, 0.0f}),
            placement.transformPoint({min.x, max.y, 0.0f}), placement.transformPoint({max.x, max.y, 0.0f})};
        const Vec2 locals[4] = {uvMin, {uvMax.x, uvMin.y}, {uvMin.x, uvMax.y}, uvMax};
        addQuad(GlUiShader::kGlyphs, look, positions, locals);
    }
}

void GlUiBatch::clear() {
    vertices_.clear();
    runs_.clear();
}

// Takes `look` by value because it overwrites position and local for each corner; the other fields
// go unchanged into all four vertices.
void GlUiBatch::addQuad(GlUiShader::Variant variant, Vertex look, const Vec3 (&positions)[4], const Vec2 (&locals)[4]) {
    // Only the latest run can grow. Joining an earlier run of the same variant would draw the quad
    // beneath those added in between.
    if (runs_.empty() || runs_.back().variant != variant) {
        // The first quad's index is read before its vertices are appended.
        runs_.push_back({variant, vertices_.size() / 4, 0});
    }
    ++runs_.back().quads;
    for (std::size_t c = 0; c < 4; ++c) {
        look.position[0] = positions[c].x;
        look.position[1] = positions[c].y;
        look.position[2] = positions[c].z;
        look.local[0] = locals[c].x;
        look.local[1] = locals[c].y;
        vertices_.push_back(look);
    }
}

void GlUiBatch::draw(const GlUiShader& shader, const Mat4& matrix) {
    if (vertices_.empty()) {
        return;
    }
    glBindVertexArray(vertexArray_);
    // Must follow the vertex array's binding, since ensureIndices binds the element buffer into
    // whichever array is current.
    ensureIndices(vertices_.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        // The matrix goes along with each run because uniforms belong to a single program.
        shader.use(run.variant, matrix);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                       glBufferOffset(run.firstQuad * 6 * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
}

// Every quad is two triangles over its four corners in the same order, so one index buffer,
// grown as needed, serves every batch.
void GlUiBatch::ensureIndices(std::size_t quads) {
    if (quads <= indexedQuads_) {
        return;
    }
    // At least doubling keeps rebuilds rare: the first batch gets room for 256 quads, and one of
    // 300 then raises it to 512.
    indexedQuads_ = std::max({quads, indexedQuads_ * 2, std::size_t{256}});
    std::vector<uint32_t> indices;
    indices.reserve(indexedQuads_ * 6);
    for (uint32_t q = 0; q < indexedQuads_; ++q) {
        const uint32_t first = q * 4;
        // The two triangles share the diagonal between corners 1 and 2.
        for (const uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) {
            indices.push_back(first + corner);
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace orbitra
