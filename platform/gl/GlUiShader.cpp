/*
 * Holds the GLSL for the UI's quads and builds one program per variant from a single vertex source
 * and a single fragment source, which preprocessor symbols cut down. Sprites are drawn from signed
 * distances: the body with its gradient and outline comes first, then the icon over it, then the
 * shadow beneath both, and finally the clip scales the result. Glyphs instead read a distance
 * field from the atlas. GlUiBatch calls use before each run's draw call, which selects the program
 * and sends its matrix. Colours leave the shader premultiplied by alpha, so the blend function has
 * to match.
 */
#include "gl/GlUiShader.h"

#include <algorithm>
#include <string>

namespace orbitra {

namespace {

// Shared by all variants, so its locations 0 to 10 must match GlUiBatch's attribute table. Only
// the position is transformed. The local coordinates are interpolated across the quad, while the
// look is passed flat: the four vertices of a quad carry equal values, so it makes no difference
// which one supplies them, and no precision is lost to interpolation. A new look field needs an
// attribute here, an output, a matching input in the fragment source, a Vertex member and an entry
// in the table.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aFillTop;
layout(location = 4) in vec4 aFillBottom;
layout(location = 5) in vec4 aOutline;
layout(location = 6) in vec4 aShadow;
layout(location = 7) in vec4 aStyle;
layout(location = 8) in vec4 aIcon;
layout(location = 9) in vec4 aIconColor;
layout(location = 10) in vec4 aClip;

uniform mat4 uMatrix;

out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vFillTop;
flat out vec4 vFillBottom;
flat out vec4 vOutline;
flat out vec4 vShadow;
flat out vec4 vStyle;
flat out vec4 vIcon;
flat out vec4 vIconColor;
flat out vec4 vClip;

void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    vLocal = aLocal;
    vShape = aShape;
    vFillTop = aFillTop;
    vFillBottom = aFillBottom;
    vOutline = aOutline;
    vShadow = aShadow;
    vStyle = aStyle;
    vIcon = aIcon;
    vIconColor = aIconColor;
    vClip = aClip;
}
)";

// Distances are in canvas units (icons in units of their half size), negative inside; y is down.
// The variants leave out what their quads do not use: a software rasteriser runs both sides of
// every branch, so unused features would cost every pixel.
constexpr const char* kFragmentSource = R"(
in vec2 vLocal;            // sprites: from the shape's centre; glyphs: atlas coordinates
flat in vec4 vShape;       // kind, half width, half height, corner radius or ring thickness
flat in vec4 vFillTop;
flat in vec4 vFillBottom;
flat in vec4 vOutline;
flat in vec4 vShadow;
flat in vec4 vStyle;       // outline width, shadow blur, shadow offset (glyphs: in the atlas)
flat in vec4 vIcon;        // icon, icon half size, fill amount, fill cut
flat in vec4 vIconColor;
flat in vec4 vClip;        // the shown part: min x, min y, max x, max y

out vec4 fragColor;

vec4 premultiplied(vec4 c, float a) { return vec4(c.rgb * (c.a * a), c.a * a); }

#ifdef GLYPHS
uniform sampler2D uAtlas;

void main() {
    float field = texture(uAtlas, vLocal).r;
    float soft = max(fwidth(field) * 0.75, 0.004);
    vec4 text = premultiplied(vFillTop, smoothstep(0.5 - soft, 0.5 + soft, field));
    float shade = smoothstep(0.36, 0.56, texture(uAtlas, vLocal - vStyle.zw).r);
    fragColor = text + premultiplied(vShadow, shade) * (1.0 - text.a);
}
#else
const float TAU = 6.2831853;

float roundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float rhombus(vec2 p, vec2 halfSize) {
    p = abs(p);
    vec2 b = halfSize;
    float h = clamp(((b.x - 2.0 * p.x) * b.x - (b.y - 2.0 * p.y) * b.y) / dot(b, b), -1.0, 1.0);
    float d = length(p - 0.5 * b * vec2(1.0 - h, 1.0 + h));
    return d * sign(p.x * b.y + p.y * b.x - b.x * b.y);
}

float shape(float kind, vec2 p, vec2 halfSize, float param) {
    if (kind < 2.5) {
        return roundedBox(p, halfSize, min(param, min(halfSize.x, halfSize.y)));
    }
    float radius = min(halfSize.x, halfSize.y);
    if (kind < 3.5) {
        return length(p) - radius;
    }
    if (kind < 4.5) {
        return abs(length(p) - radius + 0.5 * param) - 0.5 * param;
    }
    return rhombus(p, halfSize);
}

float coverage(float d, float pixel) { return clamp(0.5 - d / pixel, 0.0, 1.0); }

vec4 body(float kind, vec2 p, float pixel) {
    float d = shape(kind, p, vShape.yz, vShape.w);
    vec4 fill = mix(vFillTop, vFillBottom, clamp(p.y / (2.0 * vShape.z) + 0.5, 0.0, 1.0));
    fill = mix(fill, vOutline, clamp(0.5 + (d + vStyle.x) / pixel, 0.0, 1.0) * step(0.0001, vStyle.x));
    return premultiplied(fill, coverage(d, pixel));
}

float rectShare(vec2 p, float pixel) {
    vec2 inside = min(p - vClip.xy, vClip.zw - p) / pixel + 0.5;
    return clamp(min(inside.x, inside.y), 0.0, 1.0);
}

#ifdef EXTRAS
float polygon6(vec2 p, vec2 v[6]) {
    float d = dot(p - v[0], p - v[0]);
    float s = 1.0;
    for (int i = 0, j = 5; i < 6; j = i, i++) {
        vec2 e = v[j] - v[i];
        vec2 w = p - v[i];
        vec2 b = w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
        d = min(d, dot(b, b));
        bvec3 c = bvec3(p.y >= v[i].y, p.y < v[j].y, e.x * w.y > e.y * w.x);
        if (all(c) || all(not(c))) {
            s = -s;
        }
    }
    return s * sqrt(d);
}

// An arc around the +x axis spanning +-aperture, with round ends.
float arc(vec2 p, float radius, float aperture, float halfThickness) {
    vec2 q = vec2(abs(p.y), p.x);
    vec2 sc = vec2(sin(aperture), cos(aperture));
    float d = (sc.y * q.x > sc.x * q.y) ? length(q - sc * radius) : abs(length(q) - radius);
    return d - halfThickness;
}

float plusMark(vec2 p) {
    return min(roundedBox(p, vec2(0.8, 0.18), 0.12), roundedBox(p, vec2(0.18, 0.8), 0.12));
}

float crossMark(vec2 p) { return plusMark(vec2(p.x + p.y, p.y - p.x) * 0.70710678); }

float speaker(vec2 p) {
    vec2 v[6] = vec2[6](vec2(-0.85, -0.3), vec2(-0.42, -0.3), vec2(0.02, -0.72), vec2(0.02, 0.72),
                        vec2(-0.42, 0.3), vec2(-0.85, 0.3));
    return polygon6(p, v);
}

float bolt(vec2 p) {
    vec2 v[6] = vec2[6](vec2(0.32, -1.0), vec2(-0.52, 0.12), vec2(-0.04, 0.12), vec2(-0.32, 1.0),
                        vec2(0.52, -0.16), vec2(0.04, -0.16));
    return polygon6(p, v);
}

float icon(float kind, vec2 p) {
    if (kind < 1.5) {
        float waves = min(arc(p, 0.42, 0.8, 0.09), arc(p, 0.74, 0.8, 0.09));
        return min(speaker(p - vec2(-0.08, 0.0)), waves);
    }
    if (kind < 2.5) {
        return min(speaker(p - vec2(-0.12, 0.0)), crossMark((p - vec2(0.5, 0.0)) * 1.9) / 1.9);
    }
    if (kind < 3.5) {
        return crossMark(p);
    }
    if (kind < 4.5) {
        return plusMark(p);
    }
    return bolt(p);
}

// A sunburst: twelve soft rays fading from the centre (fill top) to the rim (fill bottom).
vec4 shine(vec2 p, vec2 halfSize) {
    float r = length(p) / min(halfSize.x, halfSize.y);
    float rays = smoothstep(0.2, 1.0, 0.5 + 0.5 * cos(atan(p.y, p.x) * 12.0));
    float glow = (1.0 - smoothstep(0.15, 1.0, r)) * (0.35 + 0.65 * rays);
    return premultiplied(mix(vFillTop, vFillBottom, clamp(r, 0.0, 1.0)), glow);
}

// The sector a radial fill shows, clockwise from the top.
float sectorShare(vec2 p, float pixel) {
    float angle = atan(p.x, -p.y);
    angle = angle < 0.0 ? angle + TAU : angle;
    float reach = length(p) / pixel;
    float share = clamp(angle * reach + 0.5, 0.0, 1.0) * clamp((vIcon.z * TAU - angle) * reach + 0.5, 0.0, 1.0);
    return vIcon.w > 0.5 && vIcon.z < 1.0 ? share : 1.0;
}
#endif

void main() {
    float kind = vShape.x;
    vec2 p = vLocal;
    float pixel = max(fwidth(p.x), 0.0001);
    vec4 color = body(kind, p, pixel);
    float share = rectShare(p, pixel);
#ifdef EXTRAS
    color = kind > 5.5 ? shine(p, vShape.yz) : color;
    float iconAlpha = coverage(icon(vIcon.x, p / vIcon.y) * vIcon.y, pixel) * step(0.5, vIcon.x);
    color = premultiplied(vIconColor, iconAlpha) + color * (1.0 - iconAlpha * vIconColor.a);
    share *= sectorShare(p, pixel);
#endif
#ifdef SHADOW
    float blur = max(vStyle.y, pixel);
    float ds = shape(kind, p - vStyle.zw, vShape.yz, vShape.w);
    color += premultiplied(vShadow, 1.0 - smoothstep(-blur, blur, ds)) * (1.0 - color.a);
#endif
    fragColor = color * share;
}
#endif
)";

}  // namespace

// Creates the programs in the order of the Variant values, because use indexes the array with the
// variant itself. The defines and the names below have to keep that order too; swapping two
// entries in one table alone would draw quads with the wrong features or label a program wrongly.
GlUiShader::GlUiShader() {
    // GLYPHS swaps in a main of its own, which takes 0.5 in the field as the glyph's edge. The
    // empty entry leaves body and clip only. SHADOW adds a second distance test at the shadow's
    // offset, laid under the colour by its remaining transparency, 1 - alpha. EXTRAS brings icons,
    // the sunburst and radial fills; it is paired with SHADOW because a sprite with an icon may
    // cast one too. Edges are softened over one pixel: coverage is 0.5 on the outline, 1 half a
    // pixel inside and 0 half a pixel outside.
    constexpr const char* kDefines[kVariants] = {"#define GLYPHS\n", "", "#define SHADOW\n",
                                                 "#define SHADOW\n#define EXTRAS\n"};
    constexpr const char* kNames[kVariants] = {"ui glyphs", "ui shapes", "ui shadowed shapes", "ui sprites"};
    for (std::size_t v = 0; v < kVariants; ++v) {
        // The defines come ahead of the source because an #ifdef sees only what was defined above
        // it. Each ends with a newline, without which the first line of the source would become
        // part of the directive.
        programs_[v] = std::make_unique<GlProgramWith<Uniforms>>(kNames[v], kVertexSource,
                                                                 std::string(kDefines[v]) + kFragmentSource);
    }
}

// The variants without glyphs have no atlas (-1), which GL passes over.
GlUiShader::Uniforms::Uniforms(const GlProgram& program) : matrix(program.uniform("uMatrix")) {
    // glUniform1i acts on the program in use, so this one must be current when its Uniforms are
    // built. The value stays with the program, so it need not be sent again for each draw. Unit 0
    // is where GlUiRenderer binds the atlas before it draws the batch.
    glUniform1i(program.uniform("uAtlas"), 0);
}

// Leaves the chosen program current for the draw calls that follow. It needs a variant below
// kVariants, as the index is not checked.
void GlUiShader::use(Variant variant, const Mat4& matrix) const {
    const Uniforms& uniforms = programs_[static_cast<std::size_t>(variant)]->use();
    // Sent at every use, since the same program serves canvases and world texts with different
    // matrices. GL_FALSE means that the data is read column by column, which suits the shader's
    // matrix * vector product.
    glUniformMatrix4fv(uniforms.matrix, 1, GL_FALSE, matrix.data());
}

// True only when every variant is ready, even if the next picture would need just one of them:
// which variants a batch uses is known only once its quads are added. The check stops at the first
// program that is not ready.
bool GlUiShader::ready() const {
    return std::all_of(programs_.begin(), programs_.end(),
                       [](const std::unique_ptr<GlProgramWith<Uniforms>>& program) { return program->ready(); });
}

}  // namespace orbitra
