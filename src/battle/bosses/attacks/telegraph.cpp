#include "battle/bosses/attacks/telegraph.h"

#include <optional>

#include "battle/units/projectile_attack.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/world_sprite.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/layers.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr float kFadeTime = 0.12f;
constexpr float kPulsesPerSecond = 4;
constexpr float kPulseDepth = 0.22f;
constexpr float kTargetSize = 1.25f;
constexpr float kOpeningScale = 1.6f;
constexpr float kBlockTop = 0.67f;
constexpr float kBlockHalfSize = 0.45f;

constexpr float kArrowSize = 0.75f;
constexpr float kArrowSpacing = 1.3f;
constexpr float kArrowSpeed = 5;

constexpr float kLongestShot = 16;
constexpr float kShotProbeStep = 0.25f;

int PlaceOf(const BoardCell& cell) { return cell.rowID * PuzzleManager::totalCol + cell.colID; }

struct Impact {
    Vec3 place;  // of the block or the cell that is met
    float distance;
};

std::optional<Impact> FindImpact(const ProjectileAttack& shot, Vec3 direction) {
    const Ray path{shot.Owner().Position(), direction};
    for (float distance = 0; distance < kLongestShot; distance += kShotProbeStep) {
        const auto met =
            Physics::OverlapSphere(path.At(distance), shot.col->Radius(), MaskOf(Layer::kBlock, Layer::kBoardGrid));
        if (!met.empty()) return Impact{met.front()->Owner().Position(), distance};
    }
    return std::nullopt;
}

// One sprite of a mark. It fades in, pulses and fades out, and then expires.
class Mark : public Component {
public:
    Mark(WorldSprite& sprite, float seconds) : sprite_(sprite), seconds_(seconds) {}

protected:
    virtual void Place(float /*age*/) {}
    virtual void Expire() { Owner().Destroy(); }

    void Restart(float seconds) {
        seconds_ = seconds;
        age_ = 0;
        Show();
        Owner().SetActive(true);
    }

    WorldSprite& sprite_;

private:
    void OnEnable() override { Show(); }

    void OnUpdate() override {
        age_ += Time::Delta();
        if (age_ >= seconds_ + kFadeTime) return Expire();
        Show();
    }

    void Show() {
        const float fade = Clamp01(std::min(age_, seconds_ + kFadeTime - age_) / kFadeTime);
        const float pulse = (1 - std::cos(age_ * kPulsesPerSecond * 2 * kPi)) / 2;
        sprite_.color.a = fade * (1 - kPulseDepth * pulse);
        Place(age_);
    }

    float seconds_;
    float age_ = 0;
};

// Lies on the cell's floor or on its block's top, whichever the player sees. Every shot marks a cell, so each
// cell keeps its mark for the next.
class CellMark : public Mark {
public:
    CellMark(WorldSprite& sprite, float seconds, const BoardCell& cell) : Mark(sprite, seconds), cell_(cell) {}

    void Warn(float seconds, Telegraph::Sign sign) {
        sign_ = sign;
        sprite_.picture = "warn_target";
        sprite_.size = Vec2{sign == Telegraph::Sign::Target ? kTargetSize : 1};
        Restart(seconds);
    }

private:
    void Expire() override { Owner().SetActive(false); }

    void Place(float age) override {
        if (sign_ == Telegraph::Sign::Danger) sprite_.picture = cell_.IsPlaced() ? "warn_block" : "warn_cell";
        sprite_.lie = cell_.IsPlaced() ? WorldSprite::Lie::Flat : WorldSprite::Lie::Ground;
        Owner().SetPosition(cell_.Position() + kUp * (cell_.IsPlaced() ? kBlockTop : 0));
        Owner().SetLocalScale(Lerp(kOpeningScale, 1, age / kFadeTime));
    }

    const BoardCell& cell_;
    Telegraph::Sign sign_ = Telegraph::Sign::Danger;
};

// Runs along its lane, and starts again at the end.
class ArrowMark : public Mark {
public:
    ArrowMark(WorldSprite& sprite, float seconds, float start, float length)
        : Mark(sprite, seconds), start_(start), length_(length) {}

private:
    void Place(float age) override {
        Owner().SetLocalPosition(kForward * (std::fmod(start_ + age * kArrowSpeed, length_) - length_ / 2));
    }

    float start_;
    float length_;
};

template <class Kind, class... Args>
Object& AddMark(Object& parent, const char* picture, Vec2 size, float seconds, const Args&... args) {
    return parent.AddChild(
        "Mark", [&](Object& mark) { mark.Add<Kind>(mark.Add<WorldSprite>(picture, size), seconds, args...); });
}

}  // namespace

void Telegraph::MarkCell(const BoardCell& cell, float seconds, Sign sign) {
    Handle<Object>& mark = cellMarks_[PlaceOf(cell)];
    if (!mark) mark = AddMark<CellMark>(Owner(), "", Vec2{1}, seconds, cell);
    mark->Get<CellMark>()->Warn(seconds, sign);
}

void Telegraph::MarkCellAt(Vec3 position, float seconds, Sign sign) {
    for (const BoardCell* cell : GamePlay::Instance()->boardGrid) {
        const Vec3 offset = glm::abs(cell->Position() - position);
        if (std::max(offset.x, offset.z) <= 0.5f) return MarkCell(*cell, seconds, sign);
    }
}

void Telegraph::MarkVolume(const Volume& volume, float seconds) {
    for (const BoardCell* cell : GamePlay::Instance()->boardGrid) {
        const Volume block = Volume::Box(cell->Position() + kUp * Block::kStandingHeight, Vec3{kBlockHalfSize});
        if (volume.Overlaps(block)) MarkCell(*cell, seconds);
    }
}

void Telegraph::MarkLane(Vec3 from, Vec3 direction, float length, float width, float seconds) {
    const Quat facing = LookRotation({direction.x, 0, direction.z});
    const Vec3 middle = Vec3{from.x, 0, from.z} + facing * kForward * (length / 2);
    Object& band = AddMark<Mark>(Owner(), "warn_lane", {width, length}, seconds);
    band.SetPosition(middle).SetRotation(facing);
    for (float start = 0; start + kArrowSpacing <= length; start += kArrowSpacing) {
        AddMark<ArrowMark>(band, "warn_arrow", Vec2{kArrowSize}, seconds, start, length);
    }
    MarkVolume(Volume::Box(middle, {width / 2, 1, length / 2}, facing), seconds);
}

void Telegraph::MarkImpact(const ProjectileAttack& shot) {
    const std::optional<Impact> impact = FindImpact(shot, shot.Owner().Forward());
    if (impact) MarkCellAt(impact->place, impact->distance / shot.velocity, Sign::Target);
}

void Telegraph::MarkImpact(const ProjectileAttack& shot, Vec3 target, float seconds) {
    const std::optional<Impact> impact = FindImpact(shot, Normalized(target - shot.Owner().Position()));
    if (impact) MarkCellAt(impact->place, seconds, Sign::Target);
}

bool Telegraph::IsMarked(const BoardCell& cell) const {
    const auto mark = cellMarks_.find(PlaceOf(cell));
    return mark != cellMarks_.end() && mark->second && mark->second->IsActiveSelf();
}

}  // namespace gridhold
