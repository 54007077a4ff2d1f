/*
 * Turns the lines of a model's part list into checked Part records. ReadParts matches a line's
 * kind to a rule, then reads its parent, form, placement and surface in that order. A bad parent
 * or form drops the line, while a bad ring or swing is reported and leaves the default. Parents
 * are sought among the parts already accepted, so a parent's index is lower than its child's, and
 * a dropped part cannot serve as one.
 */
#include "engine/render/model/part.h"

#include <algorithm>
#include <array>

#include "engine/core/format.h"

namespace gridhold::render {
namespace {

constexpr int kMaxSegments = 128;
constexpr float kMaxGridSide = 32;
constexpr float kDecalUnlit = 0.8f;

struct KindRule {
    std::string_view word;
    PartKind kind;
    std::size_t leastPoints = 0;
    std::size_t leastNumbers = 0;
    std::size_t mostNumbers = 0;
};

// The numbers are the fewest points, then the fewest and most numbers in a point: a lathe point
// has 2 or 3, a tube point 4. Shapes without them take no 'pts'.
constexpr std::array kKinds{
    KindRule{"ball", PartKind::Ball},
    KindRule{"box", PartKind::Box},
    KindRule{"lathe", PartKind::Lathe, 2, 2, 3},
    KindRule{"tube", PartKind::Tube, 2, 4, 4},
    KindRule{"plate", PartKind::Plate, 3, 2, 2},
    KindRule{"decal", PartKind::Decal},
    KindRule{"sheet", PartKind::Sheet},
};

bool IsAxis(float number) { return number == 0 || number == 1 || number == 2; }

// Returns false when the line must be dropped. Without a name, or with the name root, the parent
// stays -1, the model itself. 'on' wins over 'in'.
bool ReadParent(Fields& fields, const std::vector<Part>& earlier, Part& part) {
    part.seated = fields.Has("on");
    const std::string inside = fields.Text("in");
    const std::string name = part.seated ? fields.Text("on") : inside;
    if (name.empty() && part.kind == PartKind::Decal) {
        fields.Fail("a decal needs a part to be 'on'");
        return false;
    }
    if (name.empty() || name == "root") return true;

    // Searching backwards makes the nearest earlier part win when names repeat. With three parts
    // and a match on the last, rend - found is 3 and the index 2; no match gives 0 - 1 = -1.
    const auto found = std::find_if(earlier.rbegin(), earlier.rend(), [&](const Part& p) { return p.name == name; });
    part.parent = static_cast<int>(earlier.rend() - found) - 1;
    if (part.parent < 0) fields.Fail("no earlier part is called '" + name + "'");
    return part.parent >= 0;
}

void ReadPlacement(Fields& fields, Part& part) {
    part.position = fields.Vector("p", glm::vec3(0));
    part.rotation = fields.Vector("r", glm::vec3(0));
    part.size = fields.Vector("s", glm::vec3(1));
    part.seat = fields.Vector("a", glm::vec3(0));
    part.mirrored = fields.Has("m");

    if (const auto ring = fields.Numbers("ring", 2, 4); !ring.empty()) {
        if (ring[0] < 1 || ring[0] > kMaxSegments || !IsAxis(ring[1]) || ring.size() == 3) {
            fields.Fail("'ring' is count,axis or count,axis,start,step, with axis 0, 1 or 2");
        } else {
            // Two numbers spread the copies evenly over a full turn: 6,1 gives six about axis 1,
            // starting at 0 and 60 degrees apart.
            const bool even = ring.size() == 2;
            part.ring = {static_cast<int>(ring[0]), static_cast<int>(ring[1]), even ? 0 : ring[2],
                         even ? 360 / ring[0] : ring[3]};
        }
    }
    if (const auto grid = fields.Numbers("grid", 4, 4); !grid.empty()) {
        // Counts out of range are pulled in without a report: 0,40 becomes 1,32.
        part.gridCount = glm::clamp(glm::vec2(grid[0], grid[1]), 1.0f, kMaxGridSide);
        part.gridStep = {grid[2], grid[3]};
    }
    if (const auto swing = fields.Numbers("swing", 2, 2); !swing.empty()) {
        if (IsAxis(swing[0])) {
            part.swingAxis = static_cast<int>(swing[0]);
            part.swingAngle = swing[1];
        } else {
            fields.Fail("'swing' is axis,degrees, with axis 0, 1 or 2");
        }
    }
}

bool ReadForm(Fields& fields, const KindRule& rule, Part& part) {
    part.segments = fields.Count("n", 0, 3, kMaxSegments);
    part.rows = fields.Count("rows", 0, 2, kMaxSegments);
    part.subdivisions = fields.Count("sub", 0, 1, kMaxSegments);
    part.taper = fields.Number("taper", 0);
    part.squareness = fields.Number("sq", 0);
    part.cornerRadius = fields.Number("rad", 0.08f);
    // Follows the corner radius unless given, so that must be read first: a radius of 0.08 gives
    // 0.048.
    part.bevel = fields.Number("bevel", part.cornerRadius * 0.6f);
    part.waves = fields.Number("wave", 0);
    part.thickness = fields.Number("th", 0.04f);
    part.bend = fields.Number("bend", 0);
    if (fields.Has("o")) part.centre = fields.Vector("o", glm::vec3(0));
    if (rule.leastPoints == 0) return true;

    const std::string points = fields.Text("pts");
    for (const auto text : SplitWords(points, ';')) {
        const bool control = rule.kind == PartKind::Plate && text.starts_with('~');
        auto numbers = fields.ParseNumbers(text.substr(control ? 1 : 0), rule.leastNumbers, rule.mostNumbers);
        // Pads with zeros so that four numbers can be indexed: a plate's '1,2' becomes 1,2,0,0 and
        // its '~1,2' becomes 1,2,1,0.
        numbers.resize(4);
        part.points.emplace_back(numbers[0], numbers[1], control ? 1 : numbers[2], numbers[3]);
    }
    if (part.points.size() < rule.leastPoints) fields.Fail("'pts' has too few points");
    return part.points.size() >= rule.leastPoints;
}

void ReadSurface(Fields& fields, Part& part) {
    const Gradient colors = fields.Colors("c");
    part.firstColor = colors.stops.front();
    part.lastColor = colors.stops.back();
    part.gloss = fields.Number("g", 0.25f);
    part.bandRows = fields.Count("bands", 0, 0, kMaxSegments);
    part.faceted = fields.Has("facet");
    part.outlined = !fields.Has("noline");

    const bool isPicture = part.kind == PartKind::Decal || part.kind == PartKind::Sheet;
    const bool lit = fields.Has("lit");
    const bool glows = fields.Has("glow");
    // A given 'unlit' wins, then 'glow' with 1, then 0.8 for a picture without 'lit', and 0 for
    // the rest.
    part.unlit = fields.Number("unlit", glows ? 1 : (isPicture && !lit ? kDecalUnlit : 0));
    part.crop = fields.Vector("crop", glm::vec3(1));
    if (isPicture) part.picture = fields.Reference();
    // A decal carries its colours in the picture's name in any case, a sheet just when 'c' is
    // given.
    if (part.kind == PartKind::Decal || (isPicture && fields.Has("c"))) part.picture += ':' + fields.ColorList("c");
}

}  // namespace

std::vector<Part> ReadParts(const BookEntry& entry, Problems& problems) {
    std::vector<Part> parts;
    for (const BookLine& line : entry.lines) {
        Fields fields(line, entry.header.options, problems);
        const auto* rule = std::ranges::find(kKinds, line.kind, &KindRule::word);
        if (rule == kKinds.end() || line.name.empty()) {
            fields.Fail(rule == kKinds.end() ? "there is no shape '" + line.kind + "'" : "the part has no name");
            continue;
        }
        Part part;
        part.kind = rule->kind;
        part.name = line.name;
        if (!ReadParent(fields, parts, part) || !ReadForm(fields, *rule, part)) continue;
        ReadPlacement(fields, part);
        ReadSurface(fields, part);
        fields.RejectUnread();
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace gridhold::render
