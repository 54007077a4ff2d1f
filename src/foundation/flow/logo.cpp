/*
 * Builds the title's logo as a tree of pictures. A table gives each letter its picture, colours,
 * place and tilt, and each becomes a node that hops and flashes in a shared period of 3.6 seconds.
 * One phase, worked out from the letter's place, drives both the hop and the flash, so the two
 * stay together. The drop at the start moves the outer node while the hop moves the picture inside
 * it, so neither overwrites the other's position.
 */
#include "foundation/flow/logo.h"

#include "engine/tween/tween.h"
#include "foundation/flow/staging.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

using staging::Drawing;

struct Letter {
    const char* picture;
    const char* colors;
    float width;
    Vec2 place;
    float tilt;
};

constexpr const char* kGold = "";
constexpr const char* kIce = ":ffffff,c8f0ff,6fc8ff,2460d0";
constexpr float kLetterHeight = 250;
constexpr std::array kLetters{
    Letter{"logo_g", kGold, 196, {-304, 122}, 6}, Letter{"logo_r", kGold, 196, {-80, 140}, 2},
    Letter{"logo_i", kGold, 120, {106, 146}, -1}, Letter{"logo_d", kGold, 196, {298, 126}, -6},
    Letter{"logo_h", kIce, 196, {-322, -140}, 4}, Letter{"logo_o", kGold, 212, {-84, -122}, -5},
    Letter{"logo_l", kIce, 156, {140, -124}, 0},  Letter{"logo_d", kIce, 196, {338, -142}, -5}};

constexpr float kShinePeriod = 3.6f;
constexpr float kShineShare = 0.11f;

// A flash, once in each period. The letters' phases make it cross the logo from left to right.
class Gleam : public Component {
public:
    explicit Gleam(float phase) : phase_(phase) {}

private:
    void OnCreate() override { image_ = Owner().Get<ui::Image>(); }
    void OnUpdate() override {
        // The flash takes the first 0.11 of the period, about 0.4 seconds, and peaks at an alpha
        // of 0.75 when t is 0.5. For the rest of the period t is held at 1, where the product is 0
        // and nothing shows.
        const float t = std::min(theme::Cycle(kShinePeriod, phase_) / kShineShare, 1.0f);
        image_->SetAlpha(0.75f * 4 * t * (1 - t));
    }

    float phase_;
    ui::Image* image_ = nullptr;
};

ui::Node LetterNode(const Letter& letter, float delay) {
    const std::string picture = letter.picture;
    // In the top row the first letter gets about 0.571 and the last about 0.450, so the wave needs
    // 0.12 of a period, some 0.43 seconds, to cross it.
    const float phase = 0.5f - (letter.place.x - letter.place.y * 0.4f) / 5000;
    const ui::Node face =
        Drawing(picture + letter.colors, letter.width, kLetterHeight)
            .With<staging::Hop>(18.0f, kShinePeriod, phase, kShineShare)
            .Add(Drawing(picture + "_gleam", letter.width, kLetterHeight).Tint(kTransparent).With<Gleam>(phase));
    return ui::Box(face).Size(0).At(letter.place).Rotate(letter.tilt).Do([delay](Object& object) {
        // The resting height has to be read before the letter is lifted, as it is where the tween
        // ends.
        const float rest = object.LocalPosition().y;
        object.SetLocalPosition(object.LocalPosition() + Vec3{0, 1000, 0});
        tween::LocalMoveY(object, rest, 0.55f).SetEase(Ease::OutBounce).SetDelay(delay);
    });
}

}  // namespace

ui::Node Logo() {
    constexpr float kDropInterval = 0.05f;
    ui::Nodes letters;
    for (const Letter& letter : kLetters) {
        // The size is read before the letter is added, so the delays run from 0 for the first to
        // 0.35 seconds for the eighth.
        letters.push_back(LetterNode(letter, kDropInterval * static_cast<float>(letters.size())));
    }
    return ui::Box(Drawing("pennant", 110, 120).At(44, 388).Pivot({0.1f, 0}).With<theme::Rock>(4.0f, 1.8f),
                   Drawing("logo_shield", 900, 680), letters,
                   theme::Ribbon(theme::Caption("title_tagline", theme::kHeadingSize), theme::kDanger)
                       .Width(900)
                       .At(0, -338),
                   theme::Sparkle(120, 0.1f).At(-400, 236), theme::Sparkle(90, 0.6f).At(420, -40),
                   theme::Sparkle(70, 0.35f).At(370, 250))
        .Size(940, 760)
        .Name("Logo");
}

}  // namespace gridhold
