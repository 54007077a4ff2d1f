// The machinery behind tween.h: a Motion says what changes, a Playback says when, and Tweens plays them all.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/tween/tween.h"

namespace gridhold {

class Motion {
public:
    virtual ~Motion() = default;

    // Reads the starting value, and gives the distance to travel.
    virtual float Begin(bool relative) = 0;
    // From 0 at the starting value to 1 at the end value, and beyond for overshoots and loops that add up.
    virtual void Apply(float progress) = 0;
    // Between two laps of a loop that starts over.
    virtual void Rewind() {}
};

enum class TweenedProperty { Other, Position, PositionX, PositionY, PositionZ, Rotation, Scale, Number };

struct Playback {
    std::unique_ptr<Motion> motion;
    Ticket target;
    TweenedProperty property = TweenedProperty::Other;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int laps = 1;
    Loop loop = Loop::Restart;
    bool relative = false;
    bool speedBased = false;
    bool realTime = false;
    bool swings = false;  // ends where it began
    Action onUpdate;
    Action onComplete;

    double elapsed = 0;
    int lap = 0;
    bool begun = false;
    bool finished = false;
    bool killed = false;
    bool nested = false;

    bool IsAlive() const { return !killed && target.Valid(); }
    bool IsPlaying() const { return !finished && IsAlive(); }
    float Length() const { return delay + duration * static_cast<float>(std::max(laps, 1)); }
    // Shows the moment `time` seconds after the start, and completes when that is the end.
    void Seek(double time);
    void Finish();
};

class Tweens : public Service<Tweens> {
public:
    std::shared_ptr<Playback> Play(Object& target, TweenedProperty property, float seconds,
                                   std::unique_ptr<Motion> motion);
    // The other playing tweens of the same target and property.
    std::vector<std::shared_ptr<Playback>> RivalsOf(const Playback& playback) const;
    static void Kill(Object& target) { target.tweens_.Renew(); }

    void Advance();

private:
    std::vector<std::shared_ptr<Playback>> playing_;
};

}  // namespace gridhold
