#include "engine/render/map/map.h"

#include <algorithm>
#include <array>

#include "engine/render/data/dice.h"
#include "engine/render/data/space.h"

namespace gridhold::render {
namespace {

using namespace space;

constexpr float kEverywhere = 100;
constexpr float kFacingCamera = 180;
constexpr int kMostFineCopies = 40;
constexpr Range kNowhere{1e6f, 2e6f};
constexpr std::array<std::string_view, 4> kPatternWords{"ground", "cobbles", "cracks", "ripples"};

class MapReader {
public:
    MapReader(const BookEntry& entry, Problems& problems) : entry_(entry), problems_(problems) {}

    Map Read() {
        Fields header(entry_.header, entry_.header.options, problems_);
        seed_ = header.Count("seed", 0, 0, 9999);
        lean_ = header.Number("lean", 22);
        map_.shadowColor = header.Colors("shadow", "a0a8c0").At(0);
        map_.extent.halfSize = header.Vector("extent", glm::vec3(20));
        for (const BookLine& line : entry_.lines) {
            Fields fields(line, entry_.header.options, problems_);
            ReadLine(fields, Dice(seed_, static_cast<std::uint32_t>(&line - entry_.lines.data())));
        }
        return std::move(map_);
    }

private:
    void ReadLine(Fields& fields, Dice dice) {
        const std::string& kind = fields.Kind();
        if (const auto* word = std::ranges::find(kPatternWords, kind); word != kPatternWords.end()) {
            ReadGround(fields, static_cast<GroundLayer::Pattern>(word - kPatternWords.begin()), dice);
        } else if (kind == "prop") {
            ReadProps(fields, dice);
        } else if (kind == "scatter") {
            ReadScatter(fields, dice);
        } else if (kind == "clear") {
            bare_.push_back(ReadArea(fields));
        } else if (kind == "paint") {
            map_.paints.push_back(
                {fields.Reference(), ReadArea(fields), fields.Number("turn", 0), fields.Colors("c").At(0)});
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

    static GroundArea ReadArea(Fields& fields) {
        const auto centre = fields.Numbers("p", 2, 2);
        const glm::vec2 halfSize = fields.Vector("s", glm::vec3(kEverywhere));
        const float roundest = std::min(halfSize.x, halfSize.y);
        return {centre.empty() ? glm::vec2(0) : glm::vec2(centre[0], centre[1]), halfSize,
                std::min(fields.Number("round", roundest), roundest)};
    }

    void ReadGround(Fields& fields, GroundLayer::Pattern pattern, Dice& dice) {
        GroundLayer& layer = map_.ground.emplace_back();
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
        if (fields.Has("bare")) {
            const float margin = layer.bank.width + layer.roughness / 2;
            bare_.push_back({layer.area.centre, layer.area.halfSize + margin, layer.area.rounding + margin});
        }
    }

    void AddProp(Fields& fields, glm::vec2 place, float scale, bool small, Dice& dice) {
        const float yaw = kFacingCamera + dice.Roll(fields.Span("yaw", {-25, 25}));
        const glm::mat4 world = Move({place.x, fields.Number("y", 0), place.y}) *
                                Turn(kX, fields.Number("lean", lean_)) * Turn(kY, yaw) *
                                Scale(glm::vec3(scale * dice.Roll(fields.Span("s", {1, 1}))));
        map_.props.push_back({fields.Reference(), world, small});
    }

    void ReadProps(Fields& fields, Dice& dice) {
        const std::string places = fields.Text("at", "0,0");
        for (const auto place : SplitText(places, ';')) {
            const auto numbers = fields.ParseNumbers(place, 2, 3);
            const float scale = numbers.size() > 2 ? numbers[2] : 1;
            AddProp(fields, {numbers[0], numbers[1]}, scale, fields.Has("coarse"), dice);
            if (fields.Has("m")) AddProp(fields, {-numbers[0], numbers[1]}, scale, fields.Has("coarse"), dice);
        }
    }

    void ReadScatter(Fields& fields, Dice& dice) {
        const int count = fields.Count("count", 10, 1, 2000);
        const Range across = fields.Span("x", {-8, 8});
        const Range along = fields.Span("z", {-7, 18});
        const bool bothSides = fields.Has("m");
        const bool small = fields.Has("coarse") || count > kMostFineCopies;
        // Read here too, for every place may fall on bare ground.
        for (const char* option : {"yaw", "y", "lean", "s"}) fields.Has(option);
        for (int i = 0; i < count; ++i) {
            const glm::vec2 place{dice.Roll(across) * (bothSides && i % 2 == 1 ? -1.0f : 1.0f), dice.Roll(along)};
            const auto covers = [place](const GroundArea& area) { return area.DistanceTo(place) < 0; };
            if (std::ranges::none_of(bare_, covers)) AddProp(fields, place, 1, small, dice);
        }
    }

    void ReadClouds(Fields& fields, Dice& dice) {
        const int count = fields.Count("count", 12, 1, 200);
        for (int i = 0; i < count; ++i) {
            const float bearing = 360 * (Share(i, count) + dice.Roll() / static_cast<float>(2 * count));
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
    std::uint32_t seed_ = 0;
    float lean_ = 0;
};

}  // namespace

float GroundArea::DistanceTo(glm::vec2 place) const {
    const glm::vec2 beyond = glm::abs(place - centre) - halfSize + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

Map Map::Read(const BookEntry& entry, Problems& problems) { return MapReader(entry, problems).Read(); }

Library<Map>& Maps() {
    static Library<Map> library("map", "Maps", ".map", Map::Read);
    return library;
}

}  // namespace gridhold::render
