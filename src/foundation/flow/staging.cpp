/*
 * Builds the pieces of scenery from UI nodes. Many hang from a node of no size, so that the
 * caller's At places a meaningful point, such as an actor's feet, rather than the middle of a
 * picture. The moving ones work out their position afresh in each frame from a repeating cycle, so
 * no error builds up over time.
 */
#include "foundation/flow/staging.h"

#include "engine/core/format.h"
#include "engine/render/model_view.h"
#include "engine/render/model_window.h"
#include "foundation/widgets/widgets.h"

namespace gridhold::staging {
namespace {

// Of an actor's square, the share that is below its feet.
constexpr float kFootRoom = 0.12f;
// A block's picture has a lip below its square face.
constexpr float kBlockHeight = 1.18f;
// The colour at the foot of the pictures of grass.
constexpr Color kDeepGrass = Color::Hex(0x2f9452);
constexpr float kDeepestGround = 10000;

// Slides its element left by one canvas width and then jumps back to the start. Scrolling hides
// the jump with a second copy of the layer. The speed is a divisor and must be above 0.
class Drift : public Component {
public:
    explicit Drift(float speed) : period_(ui::kCanvasWidth / speed) {}

private:
    void OnUpdate() override { Owner().SetLocalPosition({-ui::kCanvasWidth * theme::Cycle(period_, 0), 0, 0}); }

    float period_;
};

ui::Node Point() { return ui::Box().Size(0); }

}  // namespace

ui::Node Actor(const Role& role) {
    // The role is copied into the lambda, since callers often pass a temporary that is gone by the
    // time the object is built.
    const auto cast = [role](Object& window) {
        window.Get<ModelWindow>()->SetCatchesTouches(false);
        auto& view = window.AddChild("Model").SetLocalRotation(Euler(0, role.yaw, 0)).Add<ModelView>(role.model);
        view.clip = role.clip;
    };
    // The square's centre is raised by 0.38 of its size. At a size of 300 that is 114, which
    // leaves 36 below the point for the foot room. The window's offset uses the same share of the
    // reach, so picture and model agree on where the feet are.
    const float middle = 0.5f - kFootRoom;
    return Point().Add(ui::Node()
                           .Size(role.size)
                           .At(0, role.size * middle)
                           .With<ModelWindow>(role.reach, Vec3{0, role.reach * middle, 0})
                           .Do(cast));
}

ui::Node Standing(const Role& role) { return Point().Add(theme::FloorShadow(role.size * 0.7f), Actor(role)); }

ui::Node Prop(const std::string& model, float size) {
    return Point().Add(theme::Icon("portrait:" + model, size).At(0, size * 0.42f));
}

ui::Node Drawing(std::string picture, float width, float height) {
    return theme::Icon(std::move(picture), width).Height(height);
}

ui::Node Grounded(ui::Node grass) {
    // The strip hangs from the picture's lower edge and is raised by 2 to overlap it, so that no
    // gap shows.
    return grass.Add(ui::Fill(kDeepGrass).Height(kDeepestGround).Anchor(ui::kBottom, ui::kTop).At(0, 2));
}

ui::Node Block(int attNum, float size) {
    return Drawing(fmt::format("block_{}:line=5", attNum), size, size * kBlockHeight);
}

ui::Node Blocks(std::string_view rows, float size) {
    const std::vector<std::string> lines = Split(rows, '/');
    // The first row alone sets the width, so rows of another length would sit off centre. Eight
    // columns and two rows give a middle of (3.5, 0.5), and at a size of 104 the top left block
    // lands at (-364, 52).
    const Vec2 middle = (Vec2(lines.front().size(), lines.size()) - 1.0f) / 2.0f;
    ui::Node shape = Point();
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < lines[row].size(); ++column) {
            if (lines[row][column] == '.') continue;
            shape.Add(Block(lines[row][column] - '0', size).At((Vec2(column, row) - middle) * Vec2{size, -size}));
        }
    }
    return shape;
}

ui::Node Comet(int attNum, float size, float degrees) {
    const theme::Tone tone = theme::kAttributeTones[attNum];
    return Point()
        .Add(theme::Glow(size * 0.9f, tone.Light()),
             Drawing(theme::Painted("comet", tone), size * 2, size * 0.6f).At(-size * 0.7f, 0))
        .Rotate(degrees);
}

ui::Node Scrolling(const ui::Node& layer, float height, float speed) {
    // A little wider than its step, so that no seam shows.
    const ui::Node tile = ui::Node(layer).Size(ui::kCanvasWidth + 4, height);
    // Drift sets the whole position of its element, so it gets an inner node of its own. On the
    // outer one it would overwrite the place that the caller gives the layer.
    return Point().Add(Point().With<Drift>(speed).Add(ui::Node(tile).At(0, -height / 2),
                                                      ui::Node(tile).At(ui::kCanvasWidth, -height / 2)));
}

ui::Node Clouds(float speed) {
    const auto cloud = [](float width, float alpha) {
        return Drawing("cloud", width, width * 0.46f).Tint(kWhite.WithAlpha(alpha));
    };
    return Scrolling(ui::Box(cloud(380, 0.95f).At(-330, -160), cloud(240, 0.7f).At(40, 250),
                             cloud(300, 0.85f).At(370, 20), cloud(180, 0.6f).At(-400, 330)),
                     800, speed);
}

// Once the flight is over it stays at 1, where the arc is 0 and the stretch is 1, so the element
// rests until the next period. A quarter of the way through it is at 0.75 of the height and
// stretched to 1.1, and at three quarters it is squashed to 0.9. The width takes the inverse,
// which keeps the area the same. The x is read back, so something else may move the element
// sideways.
void Hop::OnUpdate() {
    const float flight = std::min(theme::Cycle(period_, phase_) / share_, 1.0f);
    const float arc = 4 * flight * (1 - flight);
    const float stretch = 1 + 0.1f * std::sin(2 * kPi * flight);
    Owner().SetLocalPosition({Owner().LocalPosition().x, restY_ + height_ * arc, 0});
    Owner().SetLocalScale({1 / stretch, stretch, 1});
}

}  // namespace gridhold::staging
