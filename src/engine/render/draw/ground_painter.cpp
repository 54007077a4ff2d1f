/*
 * Draws the ground as flat rectangles at y = 0 and leaves shape and pattern to the fragment
 * shaders, which work from the world x and z of each pixel. Layers are blended over the target in
 * premultiplied colours, while shadows and shades multiply what is there and so have to follow the
 * layers they darken. All three end in Cover, which draws one shared square with the program and
 * blending its caller has just set.
 */
#include "engine/render/draw/ground_painter.h"

#include <array>

namespace gridhold::render {
namespace {

// Shadows and shades are drawn on a square from -100 to 100 in x and z; ground beyond that gets
// neither.
constexpr float kEverywhere = 100;

// With centre (3, 4) and half size (2, 1) in `cover`, corner (1, -1) lands on place (5, 3), the
// world's (5, 0, 3). `clip` is handed on undivided: dividing by w before the interpolation would
// bend the shadow lookup in perspective.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform mat4 viewProjection;
uniform vec4 cover;
out vec2 place;
out vec4 clip;
void main() {
    place = cover.xy + corner * cover.zw;
    gl_Position = clip = viewProjection * vec4(place.x, 0, place.y, 1);
})";

// Inside is positive within the area, 0 on its edge and negative outside. With a half size of (4,
// 3) and a rounding of 1, a place 3.5 to the right of the centre has `beyond` (0.5, -2) and lies
// 0.5 inside. Roughness moves the edge by at most half its value either way. InPatch gives 1000 at
// full coverage, so that Inside alone decides the min of both. Solid premultiplies by alpha, which
// Over counts on. Stone's third value is 0 where two stones meet.
const std::string kLayerCommon = R"(
uniform vec4 area, colors[3], rim, bank, wall;
uniform float rounding, roughness, fringe, coverage, grain, depth, seed, rimWidth, bankWidth, drop;
in vec2 place;
out vec4 result;

vec2 Hash(vec2 p) {
    vec3 q = fract(p.xyx * vec3(.1031, .103, .0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.xx + q.yz) * q.zy);
}
float Noise(vec2 p) {
    vec2 cell = floor(p), f = smoothstep(0., 1., fract(p));
    return mix(mix(Hash(cell).x, Hash(cell + vec2(1, 0)).x, f.x), mix(Hash(cell + vec2(0, 1)).x, Hash(cell + 1.).x, f.x), f.y);
}
float Blotches(vec2 p) { return Noise(p * .55 + seed) * .7 + Noise(p * 1.9 + seed) * .3; }
// 0 below the edge and 1 above it, blended over one pixel.
float Above(float edge, float value) { return clamp((value - edge) / clamp(fwidth(value), 1e-5, .08) + .5, 0., 1.); }
vec4 Solid(vec4 color) { return vec4(color.rgb, 1) * color.a; }
vec4 Over(vec4 top, vec4 under) { return top + under * (1. - top.a); }

// How far a place is inside the layer's ragged area.
float Inside(vec2 p) {
    vec2 beyond = abs(p - area.xy) - area.zw + rounding;
    float inside = rounding - length(max(beyond, 0.)) - min(max(beyond.x, beyond.y), 0.);
    if (roughness > 0.) inside += (Noise(p * .8 + seed) - .5) * roughness;
    if (fringe > 0.) inside -= abs(sin((p.x + p.y) * 5. + Noise(p * 2.) * 4.)) * fringe;
    return inside;
}
float InPatch(vec2 p) { return coverage < 1. ? (mix(.15, .85, coverage) - Blotches(p * grain + 17.)) * 3. : 1e3; }

// The ground split into stones: the nearest one's cell, and how far the place is from its edge and its middle.
vec4 Stone(vec2 p) {
    vec2 cell;
    float nearest = 9., second = 9.;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec2 candidate = floor(p) + vec2(x, y);
            float away = length(candidate + .2 + .6 * Hash(candidate) - p);
            second = min(second, max(away, nearest));
            if (away < nearest) cell = candidate;
            nearest = min(nearest, away);
        }
    }
    return vec4(cell, second - nearest, nearest);
}
)";

// In the order of GroundLayer::Pattern.
constexpr std::array kPatternShaders{
    R"(
void main() {
    float inside = min(Inside(place), InPatch(place));
    float blotch = Blotches(place * grain);
    vec2 steps = depth > 0. ? smoothstep(vec2(0, .4), vec2(.6, 1), vec2(inside / depth)) : vec2(Above(.42, blotch), Above(.64, blotch));
    vec4 fill = Solid(mix(mix(colors[0], colors[1], steps.x), colors[2], steps.y));
    fill = Over(Solid(rim) * (1. - Above(rimWidth, inside)), fill);
    vec4 around = Solid(bank) * Above(-bankWidth, inside);
    if (drop != 0.) {
        // Seen from the near middle, a step shows the side that faces that way.
        float beyond = Above(0., Inside(place + vec2(place.x * .09, 1) * abs(drop)));
        vec4 face = Solid(vec4(wall.rgb * (.88 + .2 * step(.5, Noise(place * vec2(5, 1.2)))), wall.a));
        if (drop > 0.) fill = Over(face * (1. - beyond), fill);
        else around = Over(face * beyond, around);
    }
    result = mix(around, fill, Above(0., inside));
})",
    R"(
void main() {
    vec2 scale = vec2(1.05, 1.2) * grain;
    vec4 stone = Stone(place * scale);
    vec2 luck = Hash(stone.xy + 31.);
    float laid = step(0., Inside((stone.xy + .5) / scale)) * step(Noise(stone.xy * .45 + seed) * .7 + luck.y * .3, coverage);
    float face = stone.z - smoothstep(.35, .8, stone.w) * .25;
    result = Over(Solid(mix(colors[0], colors[2], luck.x)) * Above(.03 + rimWidth, face), Solid(rim) * Above(.03, face)) * laid;
})",
    R"(
void main() {
    vec2 wobble = vec2(Noise(place * 3.), Noise(place * 3. + 9.)) * .2;
    float width = rimWidth * clamp(min(Inside(place), InPatch(place)) * 2., 0., 1.);
    float gap = Stone(place * grain + wobble).z;
    vec4 crack = Solid(mix(colors[0], colors[2], clamp(gap / rimWidth, 0., 1.))) * (1. - Above(width, gap));
    result = Over(crack, Solid(rim) * (1. - smoothstep(0., width * 4. + 1e-4, gap))) * smoothstep(0., .02, width);
})",
    R"(
void main() {
    float crest = Noise(place * vec2(1.6, 6) * grain + seed) * clamp(Inside(place) * 4., 0., 1.);
    result = Solid(colors[0]) * Above(1. - .28 * coverage, crest);
})",
    R"(
void main() {
    vec2 scale = vec2(.8, 1.1) * grain, p = place * scale;
    p.x += floor(p.y) * .5;
    vec2 cell = floor(p), luck = Hash(cell + 31.), middle = (cell + .5 - vec2(cell.y * .5, 0)) / scale;
    float laid = step(0., Inside(middle)) * step(Noise(cell * .45 + seed) * .7 + luck.y * .3, coverage);
    float face = .12 - length(max(abs(fract(p) - .5) / scale - .5 / scale + .12, 0.)) - Noise(place * 3.) * .025;
    vec4 slab = Solid(mix(colors[0], colors[2], luck.x));
    slab.rgb *= 1. - .08 * (1. - Above(.14, fract(p.y)));
    result = mix(Solid(rim), slab, Above(rimWidth * .3, face)) * laid;
})",
    R"(
void main() {
    float phase = place.y * grain + sin(place.x * grain * 1.3) * .22 + Noise(place * .5 * grain + seed) * 1.5;
    float width = rimWidth * clamp(min(Inside(place), InPatch(place)) * 1.5, 0., 1.);
    float away = fract(phase) - .5;
    vec4 crest = Solid(colors[0]) * (1. - Above(width, abs(away)));
    vec4 trough = Solid(rim) * step(away, 0.) * (1. - smoothstep(0., width * 4. + 1e-4, -away));
    result = Over(crest, trough) * smoothstep(0., .02, width);
})",
};

// The mask is looked up by screen position, so it need not have the target's size. Four samples
// about a texel away are averaged to soften its edge. Full shadow with an alpha of 0.4 and a
// colour channel of 0.5 gives a factor of 0.8.
constexpr const char* kShadowShader = R"(
uniform sampler2D mask;
uniform vec4 color;
in vec4 clip;
out vec4 result;
void main() {
    vec2 uv = clip.xy / clip.w * .5 + .5, texel = 1. / vec2(textureSize(mask, 0));
    float shadow = texture(mask, uv + texel * vec2(.9, .4)).r + texture(mask, uv + texel * vec2(-.4, .9)).r +
                   texture(mask, uv - texel * vec2(.9, .4)).r + texture(mask, uv - texel * vec2(-.4, .9)).r;
    result = vec4(mix(vec3(1), color.rgb, shadow * .25 * color.a), 1);
})";

// Adds a ramp over the distance from the line x = 0 to a ramp over z, up to 1. With sides from 6
// to 10, x = 8 and x = -8 are both halfway. A range may run downwards, but its ends must differ,
// since their difference divides.
constexpr const char* kShadeShader = R"(
uniform vec4 color, ranges;
in vec2 place;
out vec4 result;
void main() {
    vec2 ramp = smoothstep(0., 1., (vec2(abs(place.x), place.y) - ranges.xz) / (ranges.yw - ranges.xz));
    result = vec4(mix(vec3(1), color.rgb, min(ramp.x + ramp.y, 1.) * color.a), 1);
})";

// The target's colour is multiplied by the shader's. Both shaders that use this write an alpha of
// 1, which keeps the target's own alpha, so empty ground stays transparent.
void MultiplyWhatIsThere() {
    gl::SetState(true);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
}

}  // namespace

GroundPainter::GroundPainter()
    : square_(sizeof(glm::vec2), {{2, 0}}),
      shadows_(kVertexShader, kShadowShader),
      shade_(kVertexShader, kShadeShader) {
    // Two triangles; Cover draws exactly these six vertices.
    square_.SetVertices(std::vector<glm::vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}});
}

// A program is built when its pattern is first painted. References into a std::map stay valid as
// more are added, so the caller can hold on to the result.
const gl::Program& GroundPainter::LayerProgram(GroundLayer::Pattern pattern) {
    // The pattern's number picks the shader, so a new pattern needs its shader at the same
    // position in kPatternShaders.
    const std::string source = kLayerCommon + kPatternShaders[static_cast<std::size_t>(pattern)];
    return layers_.try_emplace(pattern, kVertexShader, source).first->second;
}

void GroundPainter::Cover(const gl::Program& program, glm::vec2 centre, glm::vec2 halfSize,
                          const glm::mat4& viewProjection) {
    program.Set("viewProjection", viewProjection);
    program.Set("cover", glm::vec4(centre, halfSize));
    square_.Draw(0, 6);
}

void GroundPainter::PaintLayer(const GroundLayer& layer, const glm::mat4& viewProjection) {
    const gl::Program& program = LayerProgram(layer.pattern);
    gl::SetState(true);
    program.Use();
    program.Set("area", glm::vec4(layer.area.centre, layer.area.halfSize));
    program.Set("rounding", layer.area.rounding);
    program.Set("colors", std::array{layer.colors.At(0), layer.colors.At(0.5f), layer.colors.At(1)});
    program.Set("rim", layer.rim.color);
    program.Set("rimWidth", layer.rim.width);
    program.Set("bank", layer.bank.color);
    program.Set("bankWidth", layer.bank.width);
    program.Set("wall", layer.wall.color);
    // Only the first pattern's shader reads this. A positive drop sinks the layer and shows the
    // wall within its edge at high z; a negative one raises it and shows the wall outside its edge
    // at low z.
    program.Set("drop", layer.wall.width);
    program.Set("roughness", layer.roughness);
    program.Set("fringe", layer.fringe);
    program.Set("coverage", layer.cover);
    program.Set("grain", layer.grain);
    program.Set("depth", layer.depth);
    program.Set("seed", layer.seed);
    const bool paved = layer.pattern == GroundLayer::Pattern::Cobbles || layer.pattern == GroundLayer::Pattern::Tiles;
    // A stone is laid whole if its middle is inside the area, so it can stick out over the edge.
    // Cells shrink as the grain grows: a grain of 2 allows for 0.75, one of 0.5 for 3.
    const float stoneReach = paved ? 1.5f / layer.grain : 0;
    // What a layer paints beyond its area has to fit in here, or the rectangle would cut it off. A
    // roughness of 0.4, a bank of 0.5 and a wall of -1 make 1.9. The fringe is left out because it
    // only eats inward.
    const float margin = layer.roughness + layer.bank.width + std::abs(layer.wall.width) + stoneReach;
    Cover(program, layer.area.centre, layer.area.halfSize + margin, viewProjection);
}

void GroundPainter::PaintShadows(const gl::Texture& mask, glm::vec4 color, const glm::mat4& viewProjection) {
    MultiplyWhatIsThere();
    shadows_.Use();
    shadows_.Set("color", color);
    mask.Bind();
    Cover(shadows_, glm::vec2(0), glm::vec2(kEverywhere), viewProjection);
}

void GroundPainter::PaintShade(const Map::Shade& shade, const glm::mat4& viewProjection) {
    MultiplyWhatIsThere();
    shade_.Use();
    shade_.Set("color", shade.color);
    shade_.Set("ranges", glm::vec4(shade.sides.from, shade.sides.to, shade.along.from, shade.along.to));
    Cover(shade_, glm::vec2(0), glm::vec2(kEverywhere), viewProjection);
}

}  // namespace gridhold::render
