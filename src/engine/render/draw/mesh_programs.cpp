/*
 * Holds the shaders for the four ways a MeshBatch is drawn. Vertices arrive posed in world space,
 * and the shaders add the view, the projection and the toon light. Fill, outline and decal
 * multiply their whole result by the opacity, so their colours come out premultiplied.
 */
#include <string>

#include "engine/render/draw/mesh_batch.h"

namespace gridhold::render {
namespace {

// The locations follow the order of the attributes in MeshBatch's constructor, so both have to
// change together.
const std::string kVertexInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec2 place;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits;
uniform mat4 view, projection;

vec3 ViewPosition() { return (view * vec4(position, 1)).xyz; }
vec3 ViewNormal() { return normalize(mat3(view) * normal.xyz); }
)";

// The light is fixed to the view, whose z points away from the eye.
const std::string kLight = R"(
const vec3 kLight = vec3(-.38, .6, -.7);
float Lit(float facing) { return smoothstep(.2, .36, facing); }
)";

constexpr const char* kFillVertex = R"(
out vec3 surface, base;
flat out vec4 look;
void main() {
    surface = ViewNormal();
    base = color.rgb;
    look = vec4(traits.xyz, color.a);
    gl_Position = projection * vec4(ViewPosition(), 1);
})";

// Lit turns the light into two tones: below 0.2 is all shadow, above 0.36 all base, and 0.28 is
// halfway. The rim needs a surface turned from the eye: n.z = -1 faces it and gets none, while
// -0.3 reaches the full first factor.
constexpr const char* kFillFragment = R"(
in vec3 surface, base;
flat in vec4 look;
out vec4 result;
void main() {
    vec3 n = normalize(surface);
    float facing = dot(n, kLight);
    vec3 shadow = base * (.4 * base + .6) * vec3(.8, .72, .92);
    vec3 warm = vec3(.09, .075, .03) * smoothstep(.8, .88, facing);
    vec3 rim = (base * .3 + vec3(.1, .17, .24)) * smoothstep(.5, .7, 1. + n.z) * smoothstep(0., .6, n.x * .9 + n.y * .25);
    vec3 toon = mix(shadow, base, Lit(facing)) * (.95 + .08 * facing) + warm + rim;
    toon = mix(toon, vec3(1), look.w * smoothstep(.978, .988, dot(n, vec3(-.46, .68, -.571))));
    result = vec4(mix(mix(toon, base, look.x), vec3(1), look.y), 1) * look.z;
})";

// The sink goes by the outline's width: 0.05 with a sink of 0.8 moves the hull 0.04 away from the
// eye.
constexpr const char* kOutlineVertex = R"(
flat out vec4 ink;
void main() {
    ink = vec4(color.rgb * color.rgb * vec3(.17, .11, .13) + vec3(.1, .045, .15), 1) * traits.z;
    vec3 hull = ViewPosition() + ViewNormal() * normal.w;
    gl_Position = projection * vec4(hull + normalize(hull) * normal.w * traits.w, 1);
})";

constexpr const char* kInkFragment = R"(
flat in vec4 ink;
out vec4 result;
void main() { result = ink; })";

// Pulled along the ray to the eye, a decal keeps its place on screen and only comes nearer than
// the surface it lies on.
constexpr const char* kDecalVertex = R"(
out vec3 placeAndFacing;
flat out vec3 tint, look;
void main() {
    placeAndFacing = vec3(place, dot(ViewNormal(), kLight));
    tint = color.rgb;
    look = traits.xyz;
    vec3 at = ViewPosition();
    gl_Position = projection * vec4(at - normalize(at) * normal.w, 1);
})";

// The flash mixes toward the texel's alpha, which is white in premultiplied colours, so the
// picture's empty parts stay empty.
constexpr const char* kDecalFragment = R"(
uniform sampler2D atlas;
in vec3 placeAndFacing;
flat in vec3 tint, look;
out vec4 result;
void main() {
    vec4 texel = texture(atlas, placeAndFacing.xy, -.6);
    vec3 shaded = texel.rgb * tint * mix(vec3(.86, .76, .86), vec3(1), max(Lit(placeAndFacing.z), look.x));
    result = vec4(mix(shaded, texel.aaa, look.y), texel.a) * look.z;
})";

// Points below the ground are flattened without being shifted, as `fall` counts only height above
// 0.
constexpr const char* kShadowVertex = R"(
uniform vec3 fall;
flat out vec4 ink;
void main() {
    ink = vec4(1);
    gl_Position = projection * view * vec4((position + fall * max(position.y, 0.)) * vec3(1, 0, 1), 1);
})";

}  // namespace

MeshPrograms::MeshPrograms()
    : fill(kVertexInputs + kFillVertex, kLight + kFillFragment),
      outline(kVertexInputs + kOutlineVertex, kInkFragment),
      decal(kVertexInputs + kLight + kDecalVertex, kLight + kDecalFragment),
      shadow(kVertexInputs + kShadowVertex, kInkFragment) {
    // The fall is the same for every draw, so it is set once here and stays with the program.
    shadow.Use();
    shadow.Set("fall", kShadowFall);
}

}  // namespace gridhold::render
