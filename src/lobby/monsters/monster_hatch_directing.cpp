/*
 * Plays the hatching show on one clock. Stage builds the picture, Pose places its moving parts for
 * a given second, and PlayCues adds what happens once at a set time, such as sounds, sprays and
 * shakes. Both read the same time constants, so moving one shifts the motion and its effects
 * together. The node pointers belong to the current show and are bound again by the next Stage.
 */
#include "lobby/monsters/monster_hatch_directing.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "foundation/data/content.h"
#include "foundation/services/sound_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/flourishes.h"
#include "lobby/monsters/hatchery.h"

namespace gridhold {
namespace {

using namespace theme;

// The timeline, in seconds. Each stir ends in a small crack, and the split is the last and largest.
constexpr float kFadeIn = 0.25f;
constexpr float kDrop = 0.15f;
constexpr float kLand = 0.55f;
constexpr std::array kStirs{1.1f, 2.05f, 3.0f};
constexpr float kStirSeconds = 0.6f;
constexpr float kSplit = 4;
constexpr float kBeamInterval = 0.2f;
constexpr float kBurst = 6.1f;
constexpr float kWhiteIn = 6.85f;

constexpr float kEggSize = 520;
// The height of the egg's middle at rest: 520 / 2 - 24 = 236, which sinks its foot 24 into the
// nest.
constexpr float kEggRest = kEggSize / 2 - 24;
constexpr float kEggRise = 260;
constexpr float kNestY = -330;
constexpr float kNestWidth = 760;
// One beam for each angle, in order of appearance. BeamTime spaces them, so a longer list runs on
// towards kBurst.
constexpr std::array kBeamAngles{35.0f, -70.0f, 110.0f, -15.0f, -125.0f, 72.0f, 150.0f, -42.0f, -160.0f};

// Beam 0 starts at 4.1 and beam 8 at 5.7, so the last is fully out at 5.85, before the burst at
// 6.1.
float BeamTime(int beam) { return kSplit + 0.1f + kBeamInterval * static_cast<float>(beam); }

// Rises from 0 to 1 and falls back between the two times.
float Swell(float time, float from, float to) { return std::sin(kPi * Progress(time, from, to)); }

Color ClassLight(const MonsterStatusData& monster) { return kGradeTones[monster.classNum + kFirstClassTone].Light(); }

}  // namespace

// The monster is taken by value because the routine is suspended while the show runs, and a
// reference could outlive its source.
Routine MonsterHatchDirecting::StartMonsterHatchCoro(int eggType, MonsterStatusData monster) {
    // Stage appends to these lists, so pointers of an earlier show must go first, or the indices
    // below would reach its destroyed nodes.
    cracks_.clear();
    beams_.clear();
    Object& show = ui::Build(Owner(), Stage(eggType, monster));
    // Places the parts before the first tick, so that the fade does not begin on an unposed stage.
    Pose(0);
    tween::Fade(*show.Get<ui::Group>(), 1, kFadeIn);
    // Running from 0 to kSeconds in kSeconds at an even rate makes the value the elapsed time
    // itself. An easing here would pull the motion away from the cues.
    tween::Value(show, 0, kSeconds, kSeconds, [this](float time) { Pose(time); }).SetEase(Ease::Linear);
    PlayCues(show, eggType, ClassLight(monster));
    co_await WaitForSeconds(kSeconds);
    show.Destroy();
}

ui::Node MonsterHatchDirecting::Stage(int eggType, const MonsterStatusData& monster) {
    const Color light = ClassLight(monster);
    ui::Node egg = Icon(Content().itemConfig.GetItemData(eggType)->itemIcon + ":line=9", kEggSize);
    // One picture more than there are stirs: 0 to 2 open with the stirs and 3 with the split.
    for (std::size_t crack = 0; crack <= kStirs.size(); ++crack) {
        egg.Add(Icon(fmt::format("egg_crack_{}", crack), kEggSize).Hidden().Ref(cracks_));
    }
    egg.Add(Icon("egg_glow", kEggSize).Ref(eggGlow_)).Pivot({0.5f, 0.15f}).Ref(egg_);

    // Lights, beams, silhouette and egg share this node, so Pose lifts them together by moving it
    // alone.
    ui::Node centre = ui::Box(Rays(400, light).Ref(rays_), Glow(400, light).Ref(halo_)).Size(0).Ref(centre_);
    for (const float angle : kBeamAngles) {
        centre.Add(Icon("light_beam", 0)
                       .Size(120, 400)
                       .Tint(light)
                       .Anchor(ui::kCenter, ui::kBottom)
                       .Pivot(ui::kBottom)
                       .Rotate(angle)
                       .Ref(beams_));
    }
    centre.Add(Icon(Content().monsterConfig.GetMonsterSprite(monster.index), 640).Tint(kInk).Ref(silhouette_), egg);

    // The white cover lies outside the camera node, so neither zoom nor shake can uncover an edge
    // of the screen.
    return ui::Box(ui::Box(Hatchery(ui::CanvasSize().y / 2 + kNestY + 110), Icon("barn_window", 400).At(0, 470),
                           ui::Fill(kDim).Ref(shade_),
                           Icon("light_beam", 0).Size(240, 400).Scale(4, -3.9f).At(0, 250).Tint(kGlow.WithAlpha(0.3f)),
                           InNest(centre, kNestWidth).At(0, kNestY), ui::Box().Size(0).Ref(sparks_))
                       .Ref(camera_),
                   ui::Fill(kWhite).Ref(whiteIn_))
        .Name("HatchShow")
        .Alpha(0);
}

void MonsterHatchDirecting::PlayCues(Object& show, int eggType, Color light) {
    const Color shell = eggType == ItemId::kNormalEgg ? kWhite : EggTone(eggType).Light();
    // A wider reach raises the last two values with it: 400 gives 320 and about 0.83, 1000 gives
    // 800 and about 1.33.
    const auto chip = [this, shell](int count, float size, float reach) {
        PlaySpray(*sparks_, {"egg_shard", shell, count, size, reach, reach * 0.8f, 0.5f + reach / 1200});
    };
    // Pose sets just the scale of the camera node, which leaves its position free for the shake.
    const auto jolt = [this](float strength) { tween::Shake(*camera_, {strength, strength, 0}, 0.35f, 30); };

    const TweenSequence cues = tween::Sequence(show);
    cues.InsertCallback(kLand, [this] {
        PlaySound(SfxType::PlaceBlock);
        PlaySpray(*sparks_, {"straw", kWhite, 14, 90, 520, 520, 1});
    });
    for (int stir = 0; stir < std::ssize(kStirs); ++stir) {
        // The crack opens late in the stir, 0.42 seconds in: at 1.52, 2.47 and 3.42, with 3, 5 and
        // 7 chips. The locals are captured by value since the callback runs after PlayCues has
        // returned.
        cues.InsertCallback(kStirs[stir] + kStirSeconds * 0.7f, [=, this] {
            PlaySound(SfxType::Ground_Hit);
            cracks_[stir]->SetActive(true);
            chip(3 + 2 * stir, 50, 400);
        });
    }
    cues.InsertCallback(kSplit, [=, this] {
        PlaySound(SfxType::BlockDestroy);
        cracks_.back()->SetActive(true);
        jolt(16);
        chip(10, 70, 560);
        PlayShockwave(*sparks_, light, 700);
    });
    for (int beam = 0; beam < std::ssize(kBeamAngles); ++beam) {
        cues.InsertCallback(BeamTime(beam), [this] {
            PlaySound(SfxType::Lightning_Shoot);
            PlaySpray(*sparks_, {.count = 4, .size = 90, .reach = 560, .seconds = 0.8f});
        });
    }
    cues.InsertCallback(kBurst, [=, this] {
        PlaySound(SfxType::SpecialAttack);
        // The egg goes at the moment when Pose begins to grow the silhouette from nothing, and the
        // flash covers the exchange.
        egg_->SetActive(false);
        jolt(28);
        chip(18, 190, 1000);
        PlayShockwave(*sparks_, kWhite, 1100, 0.7f);
    });
    cues.InsertCallback(kWhiteIn, [] { PlaySound(SfxType::GameClear); });
}

// Everything is computed from the time alone and nothing is carried over from the last call, so a
// long frame skips ahead without an error building up.
void MonsterHatchDirecting::Pose(float time) const {
    const float charge = Progress(time, kSplit, kBurst);
    const float burst = Progress(time, kBurst, kBurst + 0.5f, Ease::OutBack);
    // The height falls from 1736 to 236 as the egg lands, then climbs to 496 by the burst.
    const float height = kEggRest + 1500 * (1 - Progress(time, kDrop, kLand, Ease::InQuad)) +
                         kEggRise * Progress(time, kSplit + 0.3f, kBurst, Ease::InOutSine);

    camera_->SetLocalScale(1.04f + 0.2f * Progress(time, kLand, kBurst, Ease::InOutSine));
    centre_->SetLocalPosition({0, height, 0});
    // The sparks have another parent, so the place is copied in canvas coordinates. This must
    // follow the move of the centre, or sprays would trail by one frame.
    ui::RectOf(*sparks_).SetCanvasPosition(ui::RectOf(*centre_).CanvasPosition());
    shade_->SetAlpha(0.35f + 0.53f * Progress(time, kLand, kSplit + 1));
    rays_->SetLocalScale(2.6f * charge + 2.8f * burst);
    halo_->SetLocalScale(1.8f * Progress(time, kStirs.front(), kSplit) + 1.2f * charge + 1.4f * burst);
    for (int i = 0; i < std::ssize(beams_); ++i) {
        const float out = Progress(time, BeamTime(i), BeamTime(i) + 0.15f, Ease::OutCubic);
        // Adding the index to the phase keeps the beams from flickering in step.
        const float flicker = 1 + 0.18f * std::sin(26 * time + static_cast<float>(i));
        beams_[i]->SetLocalScale({(1.3f + charge) * flicker * out, 3.2f * out, 1});
    }
    silhouette_->SetLocalScale(burst * (1 + 0.15f * Progress(time, kBurst, kSeconds)));
    // The larger of two whites: a flash that peaks at 0.8 around the burst, and the final fade.
    // The fade is full 0.08 seconds before the end, so the stage is removed behind solid white.
    whiteIn_->SetAlpha(std::max(0.8f * Swell(time, kBurst - 0.08f, kBurst + 0.16f),
                                Progress(time, kWhiteIn, kSeconds - 0.08f, Ease::InQuad)));
    PoseEgg(time);
}

void MonsterHatchDirecting::PoseEgg(float time) const {
    const float charge = Progress(time, kSplit, kBurst, Ease::InQuad);
    // A fast tremble that starts at the split, 1.5 degrees wide, and reaches 6.5 at the burst.
    float tilt = (time > kSplit ? 1.5f + 5 * charge : 0) * std::sin(55 * time);
    // A positive squash is wide and flat, a negative one tall. The egg flattens on landing,
    // springs back taller, and flattens again just before it splits.
    float squash = 0.2f * Swell(time, kLand, kLand + 0.2f) - 0.08f * Swell(time, kLand + 0.2f, kLand + 0.4f) +
                   0.14f * Swell(time, kSplit - 0.35f, kSplit);
    float hop = 0;
    float strength = 0;
    for (const float stir : kStirs) {
        // The strength counts 1, 2, 3 over the stirs. The tilt grows with it, up to 6, 12 and 18
        // degrees, and the hop with its square, up to 9, 36 and 81. The stirs do not overlap, so
        // their sums do not mix.
        const float swell = ++strength * Swell(time, stir, stir + kStirSeconds);
        tilt += 6 * swell * std::sin(24 * (time - stir));
        hop += 9 * swell * swell;
        squash -= 0.02f * swell;
    }
    egg_->SetLocalPosition({0, hop, 0})
        .SetLocalRotation(Euler(0, 0, tilt))
        .SetLocalScale(Vec3(1 + squash, 1 - squash, 1) * (1 + 0.14f * charge));
    eggGlow_->SetAlpha(charge);
}

}  // namespace gridhold
