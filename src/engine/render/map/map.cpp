/*
 * Reads one map entry: the header sets defaults, then each line in order adds ground, props,
 * paints, shades or clouds, or sets the sky. MapReader serves a single read and carries two lists
 * from line to line: the areas that scatters keep out of and the spots they keep their distance
 * from. A scatter therefore sees only what was read before it, and the order of lines matters.
 * Random values come from dice seeded by the header's seed and the line's index.
 * GroundArea::DistanceTo settles whether a spot lies in an area.
 */
#include "engine/render/map/map.h"

#include <algorithm>
#include <array>

#include "engine/core/format.h"
#include "engine/render/data/dice.h"
#include "engine/render/data/space.h"

namespace gridhold::render {
namespace {

using namespace space;

constexpr float kEverywhere = 100;
constexpr float kFacingCamera = 180;
constexpr float kCloudStray = 6;  // Degrees.
constexpr float kMostRepeats = 200;
// The span of a shade whose x or z is left out. It starts so far off that this axis never adds any
// colour.
constexpr Range kNowhere{1e6f, 2e6f};
// A word's index is cast to GroundLayer::Pattern, so the order must follow that enum: "ground" is
// 0, Fill, and "tiles" is 4, Tiles.
constexpr std::array<std::string_view, 6> kPatternWords{"ground", "cobbles", "cracks", "ripples", "tiles", "waves"};
constexpr const char* kLightPicture = "fx_glow";

struct Place {
    glm::vec2 spot{0};
    float scale = 1;
};

class MapReader {
public:
    MapReader(const BookEntry& entry, Problems& problems) : entry_(entry), problems_(problems) {}

    Map Read() {
        Fields header(entry_.header, entry_.header.options, problems_);
        seed_ = header.Count("seed", 0, 0, 9999);
        lean_ = header.Number("lean", 22);
        map_.shadowColor = header.Colors("shadow", "a0a8c0").At(0);
        tint_ = header.Text("tint", "ffffff");
        map_.extent.halfSize = header.Vector("extent", glm::vec3(20));
        for (const BookLine& line : entry_.lines) {
            Fields fields(line, entry_.header.options, problems_);
            // The index, found from the line's address, gives each line dice of its own, so extra
            // rolls in one line leave those of the others alone. `line` must stay a reference, as
            // a copy has another address. Inserting a line changes the dice of all lines below it.
            ReadLine(fields, Dice(seed_, static_cast<std::uint32_t>(&line - entry_.lines.data())));
        }
        return std::move(map_);
    }

private:
    void ReadLine(Fields& fields, Dice dice) {
        const std::string& kind = fields.Kind();
        if (const auto* word = std::ranges::find(kPatternWords, kind); word != kPatternWords.end()) {
            ReadGround(fields, static_cast<GroundLayer::Pattern>(word - kPatternWords.begin()), dice);
        } else if (kind == "prop" || kind == "scatter") {
            ReadProps(fields, dice);
        } else if (kind == "clear") {
            bare_.push_back(ReadArea(fields));
        } else if (kind == "paint") {
            ReadPaints(fields, dice);
        } else if (kind == "shade") {
            map_.shades.push_back(
                {fields.Colors("c").At(0), fields.Span("x", kNowhere), fields.Span("z", kNowhere), fields.Has("over")});
        } else if (kind == "sky") {
            map_.sky = fields.Colors("c");
            map_.skyElevations = fields.Span("y", {30, 0});
        } else if (kind == "clouds") {
            ReadClouds(fields, dice);
        } else {
            fields.Fail("a map has no '" + kind + "' line");
            return;
        }
        fields.RejectUnread();
    }

    // Without `round` the corners are as round as the shorter side allows: a half size of 3 by 2
    // gets a rounding of 2, so its short ends are half circles. A larger `round` is cut to that
    // limit.
    static GroundArea ReadArea(Fields& fields) {
        const auto centre = fields.Numbers("p", 2, 2);
        const glm::vec2 halfSize = fields.Vector("s", glm::vec3(kEverywhere));
        const float roundest = std::min(halfSize.x, halfSize.y);
        return {centre.empty() ? glm::vec2(0) : glm::vec2(centre[0], centre[1]), halfSize,
                std::min(fields.Number("round", roundest), roundest)};
    }

    void ReadGround(Fields& fields, GroundLayer::Pattern pattern, Dice& dice) {
        GroundLayer layer;
        layer.pattern = pattern;
        layer.area = ReadArea(fields);
        layer.roughness = fields.Number("rough", 0);
        layer.fringe = fields.Number("fringe", 0);
        layer.cover = fields.Number("cover", 1);
        layer.grain = fields.Number("grain", 1);
        layer.depth = fields.Number("depth", 0);
        layer.seed = dice.Roll({0, 50});
        layer.colors = fields.Colors("c");
        layer.rim = {fields.Colors("rim", "00000000").At(0), fields.Number("rimWidth", 0.1f)};
        layer.bank = {fields.Colors("bank", "00000000").At(0), fields.Number("bankWidth", 0.1f)};
        layer.wall = {fields.Colors("wall", "00000000").At(0), fields.Number("drop", 0)};
        const bool bare = fields.Has("bare");
        AddGround(layer, bare);
        if (!fields.Has("m")) return;
        layer.area.centre.x *= -1;
        AddGround(layer, bare);
    }

    void AddGround(const GroundLayer& layer, bool bare) {
        map_.ground.push_back(layer);
        // Keeps scatters off the bank and the rough edge too. Growing the rounding along with the
        // size keeps the corners concentric: 3 by 2 with rounding 2, bank 0.1 and roughness 0.4
        // becomes 3.3 by 2.3 with rounding 2.3.
        const float margin = layer.bank.width + layer.roughness / 2;
        if (bare) bare_.push_back({layer.area.centre, layer.area.halfSize + margin, layer.area.rounding + margin});
    }

    // An entry of `at` is x, z and an optional scale. With `at` 1,0, `repeat` 3,2,0 and `m`, x
    // runs 1, -1, 3, -3, 5, -5. The twin rolls its own jitter, so a jittered pair is not an exact
    // mirror image.
    static std::vector<Place> ListedPlaces(Fields& fields, Dice& dice) {
        const std::string listed = fields.Text("at", "0,0");
        auto repeat = fields.Numbers("repeat", 3, 3);
        if (repeat.empty()) repeat = {1, 0, 0};
        const float jitter = fields.Number("jitter", 0);
        const int sides = fields.Has("m") ? 2 : 1;
        std::vector<Place> places;
        for (const auto text : SplitWords(listed, ';')) {
            const auto numbers = fields.ParseNumbers(text, 2, 3);
            for (int i = 0; i < static_cast<int>(std::min(repeat[0], kMostRepeats)) * sides; ++i) {
                const glm::vec2 stray{dice.Roll({-jitter, jitter}), dice.Roll({-jitter, jitter})};
                const int copy = i / sides;
                glm::vec2 spot = glm::vec2(numbers[0], numbers[1]) + stray +
                                 glm::vec2(repeat[1], repeat[2]) * static_cast<float>(copy);
                if (i % sides == 1) spot.x *= -1;
                places.push_back({spot, numbers.size() > 2 ? numbers[2] : 1});
            }
        }
        return places;
    }

    // `count` is the number of tries, not of places: a try that fails is dropped and not repeated.
    // With `m` the odd tries are mirrored, which shares them between the sides and does not double
    // them.
    std::vector<Place> ScatteredPlaces(Fields& fields, Dice& dice) {
        const int count = fields.Count("count", 10, 1, 2000);
        const Range across = fields.Span("x", {-8, 8});
        const Range along = fields.Span("z", {-7, 20});
        const float apart = fields.Number("apart", 0);
        const bool bothSides = fields.Has("m");
        const bool anywhere = fields.Has("anywhere");
        std::vector<Place> places;
        for (int i = 0; i < count; ++i) {
            // Both rolls come before the tests, so a dropped try does not shift the spots tried
            // after it.
            const glm::vec2 spot{dice.Roll(across) * (bothSides && i % 2 == 1 ? -1.0f : 1.0f), dice.Roll(along)};
            const auto covers = [spot](const GroundArea& area) { return area.DistanceTo(spot) < 0; };
            const auto crowds = [spot, apart](glm::vec2 other) { return glm::distance(spot, other) < apart; };
            // `anywhere` lifts only the ban on bare areas. With `apart` 0 no distance is small
            // enough to count as crowding.
            if ((!anywhere && std::ranges::any_of(bare_, covers)) || std::ranges::any_of(taken_, crowds)) continue;
            places.push_back({spot});
            if (apart > 0) taken_.push_back(spot);
        }
        return places;
    }

    void ReadProps(Fields& fields, Dice& dice) {
        const bool listed = fields.Kind() == "prop";
        const auto places = listed ? ListedPlaces(fields, dice) : ScatteredPlaces(fields, dice);
        const Range yaw = fields.Span("yaw", {-25, 25});
        const Range size = fields.Span("s", {1, 1});
        const glm::mat4 stance = Move({0, fields.Number("y", 0), 0}) * Turn(kX, fields.Number("lean", lean_));
        // A prop that gives light is not dimmed with the rest.
        const bool shines = fields.Has("light");
        const glm::vec4 light = fields.Colors("light").At(0);
        const glm::vec3 lamp = fields.Vector("lamp", {1, 0.5f, 0});
        Map::Prop prop{.model = fields.Reference(),
                       .small = fields.Has("coarse") || !listed,
                       .tint = fields.Colors("tint", shines ? "ffffff" : tint_).At(0),
                       .clip = fields.Text("clip")};
        if (fields.Has("fine")) prop.small = false;
        for (const auto& [spot, ownScale] : places) {
            const float scale = ownScale * dice.Roll(size);
            // Read from the right: the model is scaled, yawed, leaned, lifted and put on its spot.
            // Lean follows yaw, so props tip the same way however they are turned.
            prop.world =
                Move({spot.x, 0, spot.y}) * stance * Turn(kY, kFacingCamera + dice.Roll(yaw)) * Scale(glm::vec3(scale));
            map_.props.push_back(prop);
            if (listed) taken_.push_back(spot);
            if (!shines) continue;
            // The matrix already scales, leans and lifts the glow's centre, but its half size must
            // be scaled here.
            map_.paints.push_back(
                {kLightPicture, Apply(prop.world, {0, lamp.y, 0}), glm::vec2(lamp.x * scale), 0, light, true, true});
        }
    }

    void ReadPaints(Fields& fields, Dice& dice) {
        const auto places = fields.Has("count") ? ScatteredPlaces(fields, dice) : ListedPlaces(fields, dice);
        const glm::vec2 halfSize = fields.Vector("s", glm::vec3(1));
        const Range scale = fields.Span("scale", {1, 1});
        const Range turn = fields.Span("turn", {0, 0});
        const Gradient colors = fields.Colors("c");
        Map::Paint paint{.picture = fields.Reference(), .overProps = fields.Has("over"), .adds = fields.Has("add")};
        for (const Place& place : places) {
            paint.centre = {place.spot.x, 0, place.spot.y};
            paint.halfSize = halfSize * place.scale * dice.Roll(scale);
            paint.degrees = dice.Roll(turn);
            paint.color = colors.At(dice.Roll());
            map_.paints.push_back(paint);
        }
    }

    void ReadClouds(Fields& fields, Dice& dice) {
        const int count = fields.Count("count", 12, 1, 200);
        for (int i = 0; i < count; ++i) {
            // Spreads the clouds evenly round the horizon before the stray: with 12 of them,
            // number 3 starts 90 degrees past `from`.
            const float bearing = fields.Number("from", 0) + 360 * Share(i, count) + dice.Roll({0, kCloudStray});
            const float elevation = dice.Roll(fields.Span("y", {4, 16}));
            const float height = dice.Roll(fields.Span("s", {4, 8}));
            map_.clouds.push_back(
                {fields.Reference(), bearing, elevation, {height * fields.Number("stretch", 2), height}});
        }
    }

    const BookEntry& entry_;
    Problems& problems_;
    Map map_;
    std::vector<GroundArea> bare_;
    std::vector<glm::vec2> taken_;  // What a scatter that keeps `apart` stays away from.
    std::string tint_;
    std::uint32_t seed_ = 0;
    float lean_ = 0;
};

}  // namespace

float GroundArea::DistanceTo(glm::vec2 place) const {
    // Measures from the rectangle shrunk by the rounding, then takes the rounding off. For half
    // size 3 by 2 and rounding 1, the corner (3, 2) gives (1, 1) and 1.41 - 1 = 0.41, outside; the
    // centre gives (-2, -1) and -1 - 1 = -2, the way to the nearest edge.
    const glm::vec2 beyond = glm::abs(place - centre) - halfSize + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

Map Map::Read(const BookEntry& entry, Problems& problems) { return MapReader(entry, problems).Read(); }

Library<Map>& Maps() {
    static Library<Map> library("map", "Maps", ".map", Map::Read);
    return library;
}

}  // namespace gridhold::render
