#pragma once

// The scene renderer's GLSL ES 3.00 sources (GlProgram adds the version and precision lines).
// One directional light, the ambient light and linear fog, all in one pass.

namespace orbitra::scene_shaders {

// Fog by distance from the camera, shared by every scene program.
inline constexpr const char* kFog = R"(
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform float u_fogStart;
uniform float u_fogScale;  // 1 / (end - start); 0 without fog
vec3 fogged(vec3 colour, vec3 worldPosition) {
    float amount = clamp((distance(worldPosition, u_cameraPosition) - u_fogStart) * u_fogScale, 0.0, 1.0);
    return mix(colour, u_fogColor, amount);
}
)";

// The vertex stage's share of the fog: the fog amount at each vertex, left unclamped so that
// it interpolates exactly along a surface and is clamped per pixel.
inline constexpr const char* kFogAmount = R"(
uniform vec3 u_cameraPosition;
uniform float u_fogStart;
uniform float u_fogScale;  // 1 / (end - start); 0 without fog
float fogAmount(vec3 worldPosition) {
    return (distance(worldPosition, u_cameraPosition) - u_fogStart) * u_fogScale;
}
)";

// Meshes, one instance each: the model matrix's columns, the colour and whether it is lit.
inline constexpr const char* kInstance = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_model0;
layout(location = 3) in vec4 a_model1;
layout(location = 4) in vec4 a_model2;
layout(location = 5) in vec4 a_model3;
layout(location = 6) in vec4 a_color;
layout(location = 7) in float a_lit;
uniform mat4 u_viewProjection;
vec4 instanceWorld() {
    return mat4(a_model0, a_model1, a_model2, a_model3) * vec4(a_position, 1.0);
}
// The inverse transpose of rotation times scale: each axis divided by its squared length.
vec3 instanceNormal() {
    return a_model0.xyz * (a_normal.x / max(dot(a_model0.xyz, a_model0.xyz), 1e-12))
         + a_model1.xyz * (a_normal.y / max(dot(a_model1.xyz, a_model1.xyz), 1e-12))
         + a_model2.xyz * (a_normal.z / max(dot(a_model2.xyz, a_model2.xyz), 1e-12));
}
)";

inline constexpr const char* kLighting = R"(
uniform vec3 u_ambient;
uniform vec3 u_lightDirection;  // towards the light
uniform vec3 u_lightColor;      // black without a light
vec3 diffuseLight(vec3 normal) {
    return u_lightColor * max(dot(normal, u_lightDirection), 0.0);
}
// Sunlight plus ambient light easily passes 1 on pale surfaces; rather than clip them to a flat
// white, brightness above the knee rolls off smoothly towards 1, so a pale road keeps its shading
// and its painted lines. Below the knee colours are untouched.
vec3 rollOff(vec3 colour) {
    const float knee = 0.6;
    vec3 over = max(colour - knee, 0.0);
    return min(colour, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}
)";

// Lit and unlit materials, lit per vertex: the meshes are faceted or finely divided, and on a
// software renderer the pixels are what costs, so a pixel only adds its fog.
inline constexpr const char* kSurfaceVertex = R"(
out vec4 v_color;
out float v_fog;
void main() {
    vec4 world = instanceWorld();
    vec3 lit = rollOff(a_color.rgb * (u_ambient + diffuseLight(normalize(instanceNormal()))));
    v_color = vec4(mix(a_color.rgb, lit, a_lit), a_color.a);
    v_fog = fogAmount(world.xyz);
    gl_Position = u_viewProjection * world;
}
)";

inline constexpr const char* kSurfaceFragment = R"(
uniform vec3 u_fogColor;
in vec4 v_color;
in float v_fog;
out vec4 o_color;
void main() {
    o_color = vec4(mix(v_color.rgb, u_fogColor, clamp(v_fog, 0.0, 1.0)), v_color.a);
}
)";

// Glass is shaded per pixel: its rim and highlight need the normal at every pixel.
inline constexpr const char* kGlassVertex = R"(
out vec3 v_worldPosition;
out vec3 v_normal;
out vec4 v_color;
void main() {
    vec4 world = instanceWorld();
    v_normal = instanceNormal();
    v_worldPosition = world.xyz;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

// Glass: the tinted body faintly lit, a bright rim where the surface turns away (fresnel) and a
// sharp highlight; the rim and the highlight are more opaque than the body.
inline constexpr const char* kGlassFragment = R"(
uniform vec3 u_highlightDirection;
uniform vec3 u_highlightColor;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec3 normal = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
    float rim = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0);
    float shine = pow(max(dot(normal, normalize(u_highlightDirection + toEye)), 0.0), 80.0);
    vec3 body = v_color.rgb * (u_ambient + 0.5 * diffuseLight(normal));
    vec3 colour = body + vec3(0.7 * rim) + u_highlightColor * shine;
    float alpha = clamp(v_color.a + 0.6 * rim + shine, 0.0, 1.0);
    o_color = vec4(fogged(colour, v_worldPosition), alpha);
}
)";

// Sparks: camera-facing quads made from the vertex number, one instance per spark.
inline constexpr const char* kSparkVertex = R"(
layout(location = 0) in vec4 a_spark;  // position, size
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_corner;
out vec4 v_color;
out vec3 v_worldPosition;
void main() {
    v_corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
    vec3 world = a_spark.xyz + (u_cameraRight * v_corner.x + u_cameraUp * v_corner.y) * (0.5 * a_spark.w);
    v_color = a_color;
    v_worldPosition = world;
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// A small four-pointed gem with a white-hot centre.
inline constexpr const char* kSparkFragment = R"(
in vec2 v_corner;
in vec4 v_color;
in vec3 v_worldPosition;
out vec4 o_color;
void main() {
    float edge = abs(v_corner.x) + abs(v_corner.y);
    float cover = clamp((1.0 - edge) * 4.0, 0.0, 1.0);
    vec3 colour = mix(v_color.rgb, vec3(1.0), 0.8 * clamp(1.0 - 3.0 * edge, 0.0, 1.0));
    o_color = vec4(fogged(colour, v_worldPosition), v_color.a * cover);
}
)";

}  // namespace orbitra::scene_shaders
