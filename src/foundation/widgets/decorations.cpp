#include "foundation/widgets/decorations.h"

#include "engine/core/time.h"
#include "foundation/widgets/panels.h"

namespace gridhold::theme {
namespace {

float Swing(float period, float phase) { return std::sin(2 * kPi * Cycle(period, phase)); }

// Flares for a part of each cycle and is gone for the rest.
class Twinkle : public Component {
public:
    explicit Twinkle(float phase) : phase_(phase) {}

private:
    static constexpr float kPeriod = 2.2f;

    void OnUpdate() override { Owner().SetLocalScale(std::max(0.0f, 0.35f + 0.65f * Swing(kPeriod, phase_))); }

    float phase_;
};

}  // namespace

// In double precision, so that a motion is still smooth after days.
float Cycle(float period, float phase) { return static_cast<float>(std::fmod(Time::Real() / period + phase, 1.0)); }

ui::Node Rays(float size, Color color) { return Icon("sunburst", size).Tint(color).With<Revolve>(24.0f); }

ui::Node Glow(float size, Color color) { return Icon("halo", size).Tint(color); }

ui::Node Sparkle(float size, float phase) { return Icon("twinkle", size).With<Twinkle>(phase); }

ui::Node Sparkles(Vec2 area, int count) {
    // Steps of the golden angle spread any number evenly, and the same way each time.
    constexpr float kGoldenAngle = 2.39996f;
    ui::Node field = ui::Box().Size(area);
    for (int i = 0; i < count; ++i) {
        const float share = (static_cast<float>(i) + 1) / static_cast<float>(count);
        const float angle = kGoldenAngle * static_cast<float>(i + 1);
        const Vec2 place = Vec2(std::cos(angle), std::sin(angle)) * area * (0.28f + 0.22f * share);
        field.Add(Sparkle(i % 2 == 0 ? 56 : 38, share).At(place));
    }
    return field;
}

ui::Node FloorShadow(float width) { return Icon("floor_shadow", width).Height(width * 0.24f); }

void Bob::OnUpdate() {
    const Vec3 position = Owner().LocalPosition();
    Owner().SetLocalPosition({position.x, restY_ + height_ * Swing(period_, phase_), position.z});
}

void Pulse::OnUpdate() { Owner().SetLocalScale(1 + share_ * Swing(period_, phase_)); }

void Rock::OnUpdate() { Owner().SetLocalRotation(Euler(0, 0, degrees_ * Swing(period_, phase_))); }

void Revolve::OnUpdate() { Owner().SetLocalRotation(Euler(0, 0, -360 * Cycle(period_, 0))); }

}  // namespace gridhold::theme
