/*
 * Builds short-lived pictures under a given element and animates them with tweens whose completion
 * destroys them. PlaySpray and PlayShockwave are the two basic effects, and PlayConfetti and
 * Celebrate combine them. Afterglow differs: it stays in the tree and replays whenever it is
 * enabled. Progress only computes a value and touches no object.
 */
#include "lobby/collection/flourishes.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

class ClearOnShow : public Component {
    static constexpr float kSeconds = 0.3f;

    void OnEnable() override {
        ui::Image& veil = *Owner().Get<ui::Image>();
        // The last fade left the veil at 0, so it has to be made opaque again first.
        veil.SetAlpha(1);
        tween::Fade(veil, 0, kSeconds);
    }
};

}  // namespace

void PlaySpray(Object& at, const Spray& spray) {
    Random& looks = Random::Looks();
    for (int i = 0; i < spray.count; ++i) {
        // Each piece gets a random angle within its own slice, which keeps the spray even. With 12
        // pieces a slice is 30 degrees, and piece 3 flies between 90 and 120.
        const float angle = 2 * kPi * (static_cast<float>(i) + looks.Float()) / static_cast<float>(spray.count);
        const Vec2 way = Vec2(std::cos(angle), std::sin(angle)) * spray.reach * looks.Float(0.5f, 1);
        const float scale = looks.Float(0.6f, 1.1f);
        const float turn = looks.Float(-400, 400);
        Object& piece = ui::Build(at, theme::Icon(spray.picture, spray.size).Tint(spray.color).Floating().Scale(0));
        // Runs long after this call has returned, so it copies its numbers, `fall` included, as
        // the spray may be a temporary.
        const auto fly = [&piece, way, scale, turn, fall = spray.fall](float t) {
            piece.SetLocalPosition({way * Eased(Ease::OutCubic, t) - Vec2(0, fall * t * t), 0})
                .SetLocalRotation(Euler(0, 0, turn * t))
                .SetLocalScale(scale * (1 - Eased(Ease::InQuart, t)));
        };
        tween::Value(piece, 0, 1, spray.seconds * looks.Float(0.75f, 1), fly)
            .SetEase(Ease::Linear)
            .OnComplete([&piece] { piece.Destroy(); });
    }
}

void PlayShockwave(Object& at, Color color, float reach, float seconds) {
    constexpr float kPictureSize = 400;
    Object& ring = ui::Build(at, theme::Icon("fx_ring", kPictureSize).Tint(color).Floating().Scale(0));
    // Scale is relative to the picture's 400: a reach of 280 gives 1.4, a ring 560 across.
    tween::Scale(ring, 2 * reach / kPictureSize, seconds).SetEase(Ease::OutCubic);
    tween::Fade(*ring.Get<ui::Image>(), 0, seconds).SetEase(Ease::InQuad).OnComplete([&ring] { ring.Destroy(); });
}

// The count is split evenly and rounded down: 60 gives 12 of each colour, 64 gives the same, and
// fewer than 5 gives none.
void PlayConfetti(Object& at, int count) {
    for (const theme::Tone& tone : {theme::kPrimary, theme::kAdd, theme::kAction, theme::kDanger, theme::kMagic}) {
        PlaySpray(at, {.picture = "confetti",
                       .color = tone.Light(),
                       .count = count / 5,
                       .size = 48,
                       .reach = 720,
                       .fall = 700,
                       .seconds = 2.2f});
    }
}

void Celebrate(Object& element) {
    tween::PunchScale(element, Vec3(0.25f), 0.5f, 6);
    PlayShockwave(element, theme::kGlow, 280);
    PlaySpray(element, {.count = 16, .reach = 340, .seconds = 0.8f});
}

ui::Node Afterglow() { return ui::Fill(kWhite).Untouchable().With<ClearOnShow>(); }

// From 1 to 3, a time of 1.5 is 0.25 before easing. `to` must lie after `from`, as equal ends
// would divide by zero.
float Progress(float time, float from, float to, Ease ease) {
    return Eased(ease, Clamp01((time - from) / (to - from)));
}

}  // namespace gridhold
