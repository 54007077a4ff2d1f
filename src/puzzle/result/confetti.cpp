/*
 * Fills an untouchable box with tinted scraps, each moved by its own Flutter. A scrap draws its
 * start, speed and tumble when enabled, and from then on its pose follows from its age alone.
 */
#include "puzzle/result/confetti.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "foundation/widgets/theme.h"

namespace gridhold {
namespace {

constexpr int kScraps = 44;
const Vec2 kScrapSize{22, 34};
constexpr float kSway = 36;

class Flutter : public Component {
    void OnEnable() override {
        Random& dice = Random::Looks();
        const Vec2 canvas = ui::CanvasSize();
        start_ = {dice.Float(-0.5f, 0.5f) * canvas.x, dice.Float(-0.25f, 0.75f) * canvas.y};
        fallSpeed_ = dice.Float(220, 420);
        tumble_ = dice.Float(2, 5);
    }

    void OnUpdate() override {
        age_ += Time::RealDelta();
        const float height = ui::CanvasSize().y + 2 * kScrapSize.y;
        const float fallen = start_.y + fallSpeed_ * age_;
        // On a canvas 1920 high, height is 1988, so y runs from 994 to -994 and the jump back
        // happens 34 beyond the edge. A negative fallen is a scrap still waiting above the top.
        const float y = height / 2 - (fallen < 0 ? fallen : std::fmod(fallen, height));
        const float turn = tumble_ * age_ + start_.x;
        Owner().SetLocalPosition({start_.x + kSway * std::sin(turn / 2), y, 0});
        // The cosine squashes the scrap flat and then mirrors it, which reads as turning over.
        Owner().SetLocalRotation(Euler(0, 0, glm::degrees(turn / 3))).SetLocalScale({1, std::cos(turn), 1});
    }

    Vec2 start_{0};  // y is measured down from the top
    float fallSpeed_ = 0;
    float tumble_ = 0;
    float age_ = 0;
};

}  // namespace

ui::Node Confetti() {
    constexpr std::array kTones{theme::kPrimary, theme::kDanger, theme::kAction, theme::kAdd, theme::kMagic};
    ui::Node field = ui::Box().Untouchable();
    for (int i = 0; i < kScraps; ++i) {
        field.Add(ui::Picture("rounded:r=6").Size(kScrapSize).Tint(kTones[i % kTones.size()].Light()).With<Flutter>());
    }
    return field;
}

}  // namespace gridhold
