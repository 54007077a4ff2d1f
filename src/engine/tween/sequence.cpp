/*
 * Packs several tweens into one playback whose motion is a timeline. Adding a part can stretch the
 * sequence's duration, and each update turns the sequence's progress back into seconds and seeks
 * the parts at their own local times. Going backwards takes a separate path, which re-arms parts
 * so that the next forward pass plays them again. Pauses and callbacks are parts too, with a
 * motion that moves nothing.
 */
#include <algorithm>

#include "engine/tween/playback.h"

namespace gridhold {
namespace {

class Stillness : public Motion {
    float Begin(bool /*relative*/) override { return 0; }
    void Apply(float /*progress*/) override {}
};

class Timeline : public Motion {
public:
    Playback* playback = nullptr;
    float lastAppendedAt = 0;

    // The length is read once, here, so a part's delay, duration and loops must be set before it
    // is added. Parts with equal starts keep the order of adding.
    void Insert(float at, std::shared_ptr<Playback> part) {
        part->nested = true;
        playback->duration = std::max(playback->duration, at + part->Length());
        const auto place = std::ranges::upper_bound(parts_, at, {}, &Entry::at);
        parts_.insert(place, {at, std::move(part)});
    }

private:
    struct Entry {
        float at;
        std::shared_ptr<Playback> part;
    };

    float Begin(bool /*relative*/) override { return 0; }

    void Apply(float progress) override {
        const float time = Clamp01(progress) * playback->duration;
        if (time < std::exchange(time_, time)) return SeekBack();
        for (const auto& [at, part] : parts_) {
            // Parts are sorted by start, so the first later one ends the pass. The sequence is
            // checked before each part because a part's callback may kill it.
            if (at > time || !playback->IsAlive()) return;
            if (!part->finished) part->Seek(time - at);
        }
    }

    void SeekBack() {
        // Latest first, so that of two parts moving the same property the earlier one writes last.
        for (auto entry = parts_.rbegin(); entry != parts_.rend(); ++entry) {
            Playback& part = *entry->part;
            if (!part.begun || time_ > entry->at + part.Length()) continue;
            // A callback has no duration: it is re-armed below without being run on the way back.
            if (part.duration > 0) part.Seek(time_ - entry->at);
            part.finished = false;
        }
    }

    void Rewind() override {
        // Plays out what the last step did not reach, such as a callback at the very end, before
        // going back to the start.
        Apply(1);
        Apply(0);
    }

    std::vector<Entry> parts_;
    float time_ = 0;
};

// The cast is unchecked, so the playback must be one that Sequence made.
Timeline& TimelineOf(const Playback& playback) { return static_cast<Timeline&>(*playback.motion); }

std::shared_ptr<Playback> Pause(const Playback& sequence, float seconds, Action then) {
    auto pause = std::make_shared<Playback>();
    pause->motion = std::make_unique<Stillness>();
    pause->target = sequence.target;
    pause->duration = seconds;
    pause->onComplete = std::move(then);
    return pause;
}

}  // namespace

TweenSequence TweenSequence::Append(const Tween& tween) const {
    // Taken before the part stretches the duration: after a first part of 0.3 seconds the next
    // starts at 0.3, and so does a Join after it.
    TimelineOf(*playback_).lastAppendedAt = playback_->duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    return Insert(TimelineOf(*playback_).lastAppendedAt, tween);
}

TweenSequence TweenSequence::Insert(float at, const Tween& tween) const {
    TimelineOf(*playback_).Insert(at, tween.playback_);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return Append(Tween(Pause(*playback_, seconds, nullptr)));
}

TweenSequence TweenSequence::AppendCallback(Action action) const {
    return Append(Tween(Pause(*playback_, 0, std::move(action))));
}

TweenSequence TweenSequence::InsertCallback(float at, Action action) const {
    return Insert(at, Tween(Pause(*playback_, 0, std::move(action))));
}

namespace tween {

TweenSequence Sequence(Object& owner) {
    const auto playback = Tweens::Get().Play(owner, TweenedProperty::Other, 0, std::make_unique<Timeline>());
    playback->ease = Ease::Linear;
    TimelineOf(*playback).playback = playback.get();
    return TweenSequence(playback);
}

Tween After(Object& owner, float seconds, Action action) {
    return Tween(Tweens::Get().Play(owner, TweenedProperty::Other, seconds, std::make_unique<Stillness>()))
        .OnComplete(std::move(action));
}

}  // namespace tween
}  // namespace gridhold
