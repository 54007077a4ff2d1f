// Values that change over time:
//
//     tween::Scale(window, 1, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Opened(); });
//     tween::Sequence(card).Append(tween::LocalMove(card, top, 0.3f)).Join(tween::Fade(group, 0, 0.3f));
//
// A tween plays by itself from the next tween phase on, and reads its starting value only then. It runs on game time
// with a quadratic ease-out unless told otherwise. It goes on while its target is hidden, and ends, without its
// completion, when it is killed or its target is destroyed or recycled. An interface element's local position is its
// anchored position, so the same tweens move both worlds.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace gridhold {

struct Playback;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A reference to a tween, safe to keep, copy and use after the tween has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // A looping tween takes the place of the earlier loop on the same property.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    // The end value is an offset from the starting value.
    Tween SetRelative() const;
    // The duration is a speed in units a second. Not inside a sequence.
    Tween SetSpeedBased() const;
    Tween OnRealTime() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsPlaying() const;
    void Kill() const;
    // Jumps to the end, and completes.
    void Complete() const;

protected:
    std::shared_ptr<Playback> playback_;

    friend class TweenSequence;
};

// Tweens and callbacks on one timeline. Its own ease, linear at first, bends the whole of it.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    TweenSequence Append(const Tween& tween) const;
    // Starts together with what was appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float at, const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Action action) const;
    TweenSequence InsertCallback(float at, Action action) const;
};

namespace tween {

Tween Move(Object& target, Vec3 to, float seconds);
Tween MoveX(Object& target, float to, float seconds);
Tween MoveY(Object& target, float to, float seconds);
Tween MoveZ(Object& target, float to, float seconds);
Tween LocalMove(Object& target, Vec3 to, float seconds);
Tween LocalMoveX(Object& target, float to, float seconds);
Tween LocalMoveY(Object& target, float to, float seconds);
Tween LocalMoveZ(Object& target, float to, float seconds);
inline Tween AnchoredMove(Object& target, Vec2 to, float seconds) { return LocalMove(target, {to, 0}, seconds); }

// The shortest way round.
Tween Rotate(Object& target, Quat to, float seconds);
Tween LocalRotate(Object& target, Quat to, float seconds);
// Angle by angle and all the way, also past 360 degrees.
Tween Spin(Object& target, Vec3 toDegrees, float seconds);
Tween LocalSpin(Object& target, Vec3 toDegrees, float seconds);

Tween Scale(Object& target, Vec3 to, float seconds);
inline Tween Scale(Object& target, float to, float seconds) { return Scale(target, Vec3{to}, seconds); }

// These swing `vibrato` times a second, ever less, and end where they began. A new one first ends the one before it.
Tween PunchPosition(Object& target, Vec3 punch, float seconds, int vibrato = 10);
Tween PunchScale(Object& target, Vec3 punch, float seconds, int vibrato = 10);
Tween PunchRotation(Object& target, Vec3 punchDegrees, float seconds, int vibrato = 10);
Tween Shake(Object& target, Vec3 strength, float seconds, int vibrato = 10);

// Paths in world space from where the target stands, travelled at an even pace.
struct BezierSegment {
    Vec3 leave;   // the control point of its start
    Vec3 arrive;  // the control point of its end
    Vec3 end;
};
Tween BezierPath(Object& target, std::vector<BezierSegment> segments, float seconds);
// The path that BezierPath would take from `start`, as `perSegment` straight pieces to a segment.
std::vector<Vec3> PointsOf(Vec3 start, const std::vector<BezierSegment>& segments, int perSegment);
Tween CatmullRomPath(Object& target, std::vector<Vec3> points, float seconds);

// Any number; the tween ends with `owner`.
Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(Object& owner, std::function<float()> get, float to, float seconds, std::function<void(float)> set);

// Any component with Alpha and SetAlpha.
template <class Fading>
Tween Fade(Fading& target, float to, float seconds) {
    return Value(
        target.Owner(), [&target] { return target.Alpha(); }, to, seconds,
        [&target](float alpha) { target.SetAlpha(alpha); });
}

TweenSequence Sequence(Object& owner);
Tween After(Object& owner, float seconds, Action action);

// Kills the tweens whose target or owner is this object.
void Kill(Object& target);

// For `co_await tween::Finished(move);`
Routine Finished(Tween tween);

}  // namespace tween
}  // namespace gridhold
