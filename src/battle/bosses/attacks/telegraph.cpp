#include "battle/bosses/attacks/telegraph.h"

#include <optional>

#include "battle/bosses/attacks/monster_projectile.h"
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

constexpr float kArrowSize = 0.75f;
constexpr float kArrowSpacing = 1.3f;
constexpr float kArrowSpeed = 5;

constexpr float kLongestShot = 16;
constexpr float kShotProbeStep = 0.25f;
constexpr int kContactHalvings = 8;  // to within a thousandth of a unit
// A contact is seen at the end of the step or the frame in which it began, when the shot has gone on a little.
constexpr float kContactLag = 1.0f / 30;
constexpr float kLagProbeStep = 0.1f;
constexpr int kTimeHalvings = 20;
constexpr float kPaceProbe = 1e-3f;

constexpr LayerMask kShotStoppers =
    MaskOf(Layer::kBlock, Layer::kBlockSpawner, Layer::kAlly, Layer::kGround, Layer::kBoardGrid, Layer::kWall);
constexpr LayerMask kMarkedStoppers = MaskOf(Layer::kBlock, Layer::kBoardGrid);

int PlaceOf(const BoardCell& cell) { return cell.rowID * PuzzleManager::totalCol + cell.colID; }

// A path of straight pieces, measured along its length.
class Polyline {
public:
    explicit Polyline(const std::vector<Vec3>& points) : points_(points) {
        lengths_.push_back(0);
        for (std::size_t i = 1; i < points_.size(); ++i) {
            lengths_.push_back(lengths_.back() + glm::distance(points_[i - 1], points_[i]));
        }
    }

    float Length() const { return lengths_.back(); }

    Vec3 At(float distance) const {
        const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
        if (after == lengths_.begin()) return points_.front();
        if (after == lengths_.end()) return points_.back();
        const auto i = static_cast<std::size_t>(after - lengths_.begin());
        const float share = (distance - lengths_[i - 1]) / (lengths_[i] - lengths_[i - 1]);
        return Lerp(points_[i - 1], points_[i], share);
    }

private:
    std::vector<Vec3> points_;
    std::vector<float> lengths_;
};

// How far along the path a sphere of that radius first touches what stops a shot; nothing if it touches nothing, or
// only a wall, which takes the shot back unburst.
std::optional<float> FindContact(const Polyline& path, float radius) {
    const auto touches = [&](float distance) {
        return !Physics::OverlapSphere(path.At(distance), radius, kShotStoppers).empty();
    };
    float clear = 0;
    float touching = 0;
    if (!touches(0)) {
        for (float next = kShotProbeStep;; next += kShotProbeStep) {
            touching = std::min(next, path.Length());
            if (touches(touching)) break;
            if (touching >= path.Length()) return std::nullopt;
            clear = touching;
        }
        for (int i = 0; i < kContactHalvings; ++i) {
            const float middle = (clear + touching) / 2;
            (touches(middle) ? touching : clear) = middle;
        }
    }
    const auto met = Physics::OverlapSphere(path.At(touching), radius, kShotStoppers);
    if (std::ranges::all_of(met, [](const Collider* each) { return each->Owner().layer == Layer::kWall; })) {
        return std::nullopt;
    }
    return touching;
}

// The share of a tween's time at which its eased progress reaches `progress`.
float TimeShareAt(Ease ease, float progress) {
    float early = 0;
    float late = 1;
    for (int i = 0; i < kTimeHalvings; ++i) {
        const float middle = (early + late) / 2;
        (Eased(ease, middle) < progress ? early : late) = middle;
    }
    return late;
}

// How fast the eased progress grows at that share of the time, per share of the time.
float PaceAt(Ease ease, float share) {
    const float before = std::max(share - kPaceProbe, 0.0f);
    const float after = std::min(share + kPaceProbe, 1.0f);
    return (Eased(ease, after) - Eased(ease, before)) / (after - before);
}

// One sprite of a mark. It fades in, pulses and fades out, and then expires.
class Mark : public Component {
public:
    Mark(WorldSprite& sprite, float seconds) : sprite_(sprite), seconds_(seconds) {}

protected:
    virtual void Place(float /*age*/) {}
    virtual void Expire() { Owner().Destroy(); }

    float Age() const { return age_; }

    // Shows it for at least that long from now; one that is still showing goes on without fading in again.
    void Lengthen(float seconds) {
        if (Owner().IsActiveSelf()) {
            seconds_ = std::max(seconds_, age_ + seconds);
            return;
        }
        seconds_ = seconds;
        age_ = 0;
        Owner().SetActive(true);
        Show();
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
        const bool wasShowing = Owner().IsActiveSelf();
        Lengthen(seconds);
        if (!wasShowing) targetUntil_ = 0;
        if (sign == Telegraph::Sign::Target) targetUntil_ = std::max(targetUntil_, Age() + seconds);
        Place(Age());
    }

private:
    void Expire() override { Owner().SetActive(false); }

    void Place(float age) override {
        const bool isTarget = age < targetUntil_;
        if (isTarget) {
            sprite_.picture = "warn_target";
        } else {
            sprite_.picture = cell_.IsPlaced() ? "warn_block" : "warn_cell";
        }
        sprite_.size = Vec2{isTarget ? kTargetSize : 1};
        sprite_.lie = cell_.IsPlaced() ? WorldSprite::Lie::Flat : WorldSprite::Lie::Ground;
        Owner().SetPosition(cell_.Position() + kUp * (cell_.IsPlaced() ? kBlockTop : 0));
        Owner().SetLocalScale(Lerp(kOpeningScale, 1, age / kFadeTime));
    }

    const BoardCell& cell_;
    float targetUntil_ = 0;  // of its age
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
        const Vec3 center = cell->Position() + kUp * Block::kStandingHeight;
        if (volume.Overlaps(Volume::Box(center, Block::kColliderSize / 2.0f))) MarkCell(*cell, seconds);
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

void Telegraph::MarkImpact(const MonsterProjectile& shot) {
    const Vec3 from = shot.Owner().Position();
    MarkImpact(shot, {from, from + shot.Owner().Forward() * kLongestShot}, kLongestShot / shot.velocity, Ease::Linear);
}

// The shot is seen to touch somewhere between where it first does and a little further on; the mark covers both.
void Telegraph::MarkImpact(const MonsterProjectile& shot, const std::vector<Vec3>& path, float seconds, Ease ease) {
    const Polyline line(path);
    const float radius = shot.col->Radius();
    const std::optional<float> contact = FindContact(line, radius);
    if (!contact || line.Length() <= 0) return;

    const float share = TimeShareAt(ease, *contact / line.Length());
    const float strikeTime = share * seconds + kContactLag;
    const float lag = PaceAt(ease, share) * line.Length() / seconds * kContactLag;
    const float end = std::min(*contact + lag, line.Length());
    for (float along = *contact;; along = std::min(along + kLagProbeStep, end)) {
        const Vec3 place = line.At(along);
        if (shot.BlastRadius() > 0) MarkVolume(Volume::Sphere(place, shot.BlastRadius()), strikeTime);
        for (const Collider* met : Physics::OverlapSphere(place, radius, kMarkedStoppers)) {
            MarkCellAt(met->Owner().Position(), strikeTime, Sign::Target);
        }
        if (along >= end) break;
    }
}

bool Telegraph::IsMarked(const BoardCell& cell) const {
    const auto mark = cellMarks_.find(PlaceOf(cell));
    return mark != cellMarks_.end() && mark->second && mark->second->IsActiveSelf();
}

}  // namespace gridhold
