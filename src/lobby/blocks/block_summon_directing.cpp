/*
 * Plays the four-second show that precedes the cards, from the elapsed time and a list of cues.
 * ShowCoro builds the tree, adds the models and then lets one tween feed Pose, which recomputes
 * the places, scales and alphas of the moving parts from the seconds gone by. PlayCues adds what
 * happens at set moments: entries, sounds, shakes and the climb through the grades. The pointers
 * and vectors are refilled for each show, so an instance can run one show at a time.
 */
#include "lobby/blocks/block_summon_directing.h"

#include <fmt/format.h>

#include "engine/particles/particle_effect.h"
#include "engine/render/model_view.h"
#include "engine/render/model_window.h"
#include "engine/tween/tween.h"
#include "foundation/services/sound_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/blocks/summon_kinds.h"
#include "lobby/blocks/summon_shrine.h"
#include "lobby/collection/flourishes.h"

namespace gridhold {
namespace {

using namespace theme;

// The timeline, in seconds.
constexpr float kFadeIn = 0.25f;
constexpr float kFirstBlock = 0.3f;
constexpr float kBlockInterval = 0.13f;
constexpr float kGather = 1.85f;
constexpr float kLock = 2.2f;
constexpr float kCollapse = 3.2f;
constexpr float kBurst = 3.5f;

constexpr float kShrineBottom = -720;
constexpr float kOrbRise = 320;

// The blocks are models, measured in units of their own.
constexpr float kCanvasPerUnit = 135;
constexpr float kWindowHeight = 1300;
constexpr float kOrbitRadius = 2.9f;
constexpr float kStreakSize = 500;
// The arc in the streak picture is taken to lie at 0.42 of its size from the centre: 210 canvas
// units, or about 1.56 model units, at scale 1.
constexpr float kStreakRadius = 0.42f * kStreakSize / kCanvasPerUnit;
constexpr float kCellPitch = 1.55f;
// Anticlockwise, as the blocks circle.
constexpr std::array<Vec2, 8> kCells{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

float EntryTime(int block) { return kFirstBlock + kBlockInterval * static_cast<float>(block); }
int AttributeOf(int block) { return block % Attribute::kCount; }

}  // namespace

void BlockSummonDirecting::StartBlockSummonDirecting(int type, int bestGrade) {
    StartRoutine(ShowCoro(type, bestGrade));
}

Routine BlockSummonDirecting::ShowCoro(int type, int bestGrade) {
    // Entries from an earlier show point to destroyed objects. Ref and AddBlocks append, so
    // without this the indices would reach the old ones first.
    blocks_.clear();
    streaks_.clear();
    Object& show = ui::Build(Owner(), Stage(type));
    // The blocks wear the last grade in the kind's odds, not the best one drawn: four entries give
    // trim 3.
    AddBlocks(static_cast<int>(kSummonKinds[type].gradeOdds.size()) - 1);
    // Sets the first pose before anything fades in. PoseBlock indexes streaks_ and blocks_ by the
    // same number, so both must be filled by now.
    Pose(0);
    tween::Fade(*show.Get<ui::Group>(), 1, kFadeIn);
    // Running linearly from 0 to 4 in 4 s, the value is the elapsed time itself.
    tween::Value(show, 0, kSeconds, kSeconds, [this](float time) { Pose(time); }).SetEase(Ease::Linear);
    PlayCues(show, type, bestGrade);
    co_await WaitForSeconds(kSeconds);
    show.Destroy();
}

ui::Node BlockSummonDirecting::Stage(int type) {
    const Color light = kSummonKinds[type].tone.Light();
    ui::Nodes streaks;
    for (int i = 0; i < std::ssize(kCells); ++i) {
        streaks.push_back(
            Icon("summon_streak", kStreakSize).Tint(kAttributeTones[AttributeOf(i)].Light()).Ref(streaks_));
    }
    const ui::Node centre = ui::Box(Rays(400, light).Ref(rays_), Glow(400, light).Ref(halo_),
                                    SummonRune(type, 700).Ref(rune_), streaks, SummonOrb(type, 300).Ref(orb_))
                                .Size(0)
                                .Ref(centre_);
    // The window is outside the camera and the blocks move within it, so that they stay sharp as it closes in.
    const ui::Node window = ui::Node()
                                .Size(ui::kCanvasWidth, kWindowHeight)
                                .With<ModelWindow>(kWindowHeight / kCanvasPerUnit)
                                .Do([this](Object& object) { whirl_ = &object.AddChild("Whirl"); });
    // Later siblings are drawn on top: the shade darkens the shrine but not the orb, and the
    // white-out covers everything.
    return ui::Box(SummonSky(type),
                   ui::Box(Icon("shrine_floor", 0).Size(ui::kCanvasWidth, 800).At(0, kShrineBottom - 396),
                           SummonShrine(type).Anchor(ui::kCenter, ui::kBottom).At(0, kShrineBottom),
                           ui::Fill(kDim).Ref(shade_), centre)
                       .Ref(camera_),
                   window, Glow(400, kWhite).Ref(flare_), ui::Fill(kWhite).Ref(whiteOut_))
        .Name("SummonShow")
        .Alpha(0);
}

void BlockSummonDirecting::AddBlocks(int trimGrade) {
    for (int i = 0; i < std::ssize(kCells); ++i) {
        Object& block = *blocks_.emplace_back(&whirl_->AddChild("Block"));
        block.SetActive(false);
        block.Add<ModelView>(fmt::format("block_{}_{}", AttributeOf(i), trimGrade));
        block.Add<ParticleEffect>(fmt::format("summon_sparks:A={:06x}", kAttributeTones[AttributeOf(i)].light));
    }
}

void BlockSummonDirecting::PlayCues(Object& show, int type, int bestGrade) {
    const TweenSequence cues = tween::Sequence(show);
    for (int i = 0; i < std::ssize(kCells); ++i) {
        cues.InsertCallback(EntryTime(i), [this, i] {
            blocks_[i]->SetActive(true);
            PlaySound(ShotSound(AttributeOf(i)));
        });
    }
    cues.InsertCallback(kLock, [this, type] {
        PlaySound(SfxType::PlaceBlock);
        tween::Shake(*camera_, {18, 18, 0}, 0.35f, 30);
        PlaySpray(*centre_, {.color = kSummonKinds[type].tone.Light(), .count = 18, .size = 90, .reach = 620});
    });
    for (int grade = 0; grade <= bestGrade; ++grade) {
        // Dividing by one more than the best grade leaves the last one time to be seen before the
        // collapse, and avoids a zero divisor. For a best grade of 3 the steps fall at 2.2, 2.45,
        // 2.7 and 2.95 s.
        const float share = static_cast<float>(grade) / static_cast<float>(bestGrade + 1);
        cues.InsertCallback(Lerp(kLock, kCollapse, share), [this, grade] { ShowGrade(grade); });
    }
    cues.InsertCallback(kBurst, [this, bestGrade] {
        PlaySound(SfxType::SpecialAttack);
        tween::Shake(*camera_, {30, 30, 0}, 0.45f, 30);
        PlayShockwave(*centre_, kWhite, 1100);
        PlaySpray(*centre_, {.color = kGradeTones[bestGrade].Light(), .count = 36, .size = 150, .reach = 1100});
    });
}

void BlockSummonDirecting::ShowGrade(int gradeNum) const {
    const Color light = kGradeTones[gradeNum].Light();
    rays_->SetColor(light);
    halo_->SetColor(light);
    rune_->Get<ui::Image>()->SetColor(light);
    PlayShockwave(*centre_, light, 720);
    for (Object* block : blocks_) block->Get<ModelView>()->Blink();
    if (gradeNum > Grade::C) PlaySound(SfxType::BlockDestroy);
}

void BlockSummonDirecting::Pose(float time) const {
    const float locked = Progress(time, kGather, kLock, Ease::InOutQuad);
    const float charge = Progress(time, kLock, kCollapse, Ease::OutCubic);
    // InBack first dips below zero, so left rises a little above 1 and things swell before they
    // fall in. It reaches 0 at 3.5 s, just when burst begins to grow.
    const float left = 1 - Progress(time, kCollapse, kBurst, Ease::InBack);
    const float burst = Progress(time, kBurst, kSeconds, Ease::OutCubic);

    camera_->SetLocalScale(1 + 0.14f * Progress(time, 0, kCollapse, Ease::InOutSine));
    centre_->SetLocalPosition({0, kShrineBottom + kOrbHeight + kOrbRise * Progress(time, 0, 1, Ease::InOutSine), 0});
    // Follows the camera's shake and zoom by hand, as the window and the flare are outside it. The
    // camera's scale and the centre's position must already be set for this moment.
    const Vec3 middle = camera_->LocalPosition() + centre_->LocalPosition() * camera_->LocalScale();
    shade_->SetAlpha(0.6f * Progress(time, 1, kCollapse));
    // The square of time makes the spin quicken: 28 degrees after 1 s, 112 after 2 s.
    rune_->SetLocalRotation(Euler(0, 0, -28 * time * time))
        .SetLocalScale((0.65f + 0.7f * Progress(time, 0, kLock)) * left);
    orb_->SetLocalScale(Lerp(1, 0.66f, locked) * (1 + 0.06f * std::sin(9 * time * time)) * left);
    rays_->Owner().SetLocalScale((1.2f * Progress(time, 0, 1) + 4.2f * charge) * left + 9 * burst);
    halo_->Owner().SetLocalScale(3.6f * charge * left + 8 * burst);
    flare_->SetLocalPosition(middle).SetLocalScale(Progress(time, kCollapse, kBurst) + 8 * burst);
    whirl_->SetLocalPosition(middle / kCanvasPerUnit).SetLocalScale(camera_->LocalScale());
    // Full white is reached at 3.92 s, shortly before ShowCoro destroys the show.
    whiteOut_->SetAlpha(Progress(time, kBurst + 0.1f, kSeconds - 0.08f));
    for (int i = 0; i < std::ssize(blocks_); ++i) PoseBlock(i, time);
}

void BlockSummonDirecting::PoseBlock(int index, float time) const {
    const float shown = Progress(time, EntryTime(index), EntryTime(index) + 0.3f, Ease::OutBack);
    const float locked = Progress(time, kGather, kLock, Ease::InBack);
    const float left = 1 - Progress(time, kCollapse, kBurst, Ease::InBack);
    const auto place = static_cast<float>(index);

    // The whirl quickens, and ends with each block in line with its cell.
    const float turnsToGo = 1.6f * (1 - Progress(time, 0, kLock, Ease::InQuad));
    // Block 2 ends a quarter turn round, at 90 degrees, where its cell {0, 1} lies; at the start
    // it is 1.6 turns behind that.
    const float angle = 2 * kPi * (place / static_cast<float>(kCells.size()) - turnsToGo);
    // A corner cell is 1.41 * 1.55 = 2.19 units out and a side cell 1.55, so the ring of radius
    // 2.9 tightens into a square.
    const float radius = glm::mix(kOrbitRadius * shown, glm::length(kCells[index]) * kCellPitch, locked);
    const float tremble = 0.07f * Progress(time, kLock, kCollapse) * std::sin(70 * time + 2 * place);
    // InBack takes locked below zero at first; the clamp keeps the tumble from exceeding 34
    // degrees.
    const float tumble = 34 * (1 - Clamp01(locked));
    streaks_[index]->SetAlpha(Progress(time, EntryTime(index), kGather) * (1 - Progress(time, kLock - 0.1f, kLock)));
    streaks_[index]->Owner().SetLocalRotation(Euler(0, 0, glm::degrees(angle))).SetLocalScale(radius / kStreakRadius);
    blocks_[index]
        ->SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * (radius + tremble) * left)
        .SetLocalRotation(Euler(0, tumble * std::sin(4 * time + place), tumble * std::cos(3 * time + place)) *
                          Euler(-90, 0, 0))
        .SetLocalScale(shown * Lerp(1.05f, kCellPitch, locked) * left);
}

}  // namespace gridhold
