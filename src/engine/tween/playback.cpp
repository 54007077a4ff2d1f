#include "engine/tween/playback.h"

#include "engine/core/time.h"

namespace gridhold {
namespace {

constexpr double kTimeSlack = 1e-5;

}  // namespace

void Playback::Seek(double time) {
    if (!IsAlive() || (time < delay && !begun)) return;
    if (!std::exchange(begun, true)) {
        const float distance = motion->Begin(relative);
        if (speedBased) duration = duration > 0 ? distance / duration : 0;
    }

    const bool atEnd = duration <= 0 || (laps != kForever && time + kTimeSlack >= Length());
    const double position = atEnd ? std::max(laps, 1) : std::max(time - delay, 0.0) / duration;
    const int nowLap = atEnd ? std::max(laps, 1) - 1 : static_cast<int>(position);
    if (std::exchange(lap, nowLap) < nowLap && loop == Loop::Restart) motion->Rewind();

    const auto t = static_cast<float>(position - lap);
    const float eased = Eased(ease, loop == Loop::Yoyo && lap % 2 == 1 ? 1 - t : t);
    motion->Apply(loop == Loop::Incremental ? eased + static_cast<float>(lap) : eased);

    if (onUpdate && IsAlive()) onUpdate();
    const bool wasFinished = std::exchange(finished, atEnd);
    if (atEnd && !wasFinished && onComplete && IsAlive()) onComplete();
}

void Playback::Finish() {
    if (!IsPlaying()) return;
    if (laps == kForever) laps = lap + 1;
    Seek(std::numeric_limits<float>::max());
}

std::shared_ptr<Playback> Tweens::Play(Object& target, TweenedProperty property, float seconds,
                                       std::unique_ptr<Motion> motion) {
    auto playback = std::make_shared<Playback>();
    playback->motion = std::move(motion);
    playback->target = target.tweens_.Issue();
    playback->property = property;
    playback->duration = seconds;
    return playing_.emplace_back(std::move(playback));
}

std::vector<std::shared_ptr<Playback>> Tweens::RivalsOf(const Playback& playback) const {
    std::vector<std::shared_ptr<Playback>> rivals;
    if (playback.property == TweenedProperty::Other) return rivals;
    std::ranges::copy_if(playing_, std::back_inserter(rivals), [&](const auto& other) {
        return other.get() != &playback && other->target == playback.target && other->property == playback.property &&
               other->IsPlaying() && !other->nested;
    });
    return rivals;
}

void Tweens::Advance() {
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // By index, and not beyond today's last: a callback may start more.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        Playback& playback = *playing_[i];
        const float delta = playback.realTime ? realDelta : gameDelta;
        if (delta > 0 && !playback.nested && playback.IsPlaying()) playback.Seek(playback.elapsed += delta);
    }
    std::erase_if(playing_, [](const auto& playback) { return playback->nested || !playback->IsPlaying(); });
}

Tween Tween::SetEase(Ease ease) const {
    playback_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    playback_->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    playback_->laps = count;
    playback_->loop = loop;
    for (const auto& rival : Tweens::Get().RivalsOf(*playback_)) rival->killed |= rival->laps != 1;
    return *this;
}

Tween Tween::SetRelative() const {
    playback_->relative = true;
    return *this;
}

Tween Tween::SetSpeedBased() const {
    playback_->speedBased = true;
    return *this;
}

Tween Tween::OnRealTime() const {
    playback_->realTime = true;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    playback_->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    playback_->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const { return playback_ && playback_->IsPlaying(); }

void Tween::Kill() const {
    if (playback_) playback_->killed = true;
}

void Tween::Complete() const {
    // A copy: the completion may assign a new tween to this very reference.
    if (const std::shared_ptr<Playback> playback = playback_) playback->Finish();
}

namespace tween {

void Kill(Object& target) { Tweens::Kill(target); }

Routine Finished(Tween tween) {
    while (tween.IsPlaying()) co_await NextFrame();
}

}  // namespace tween
}  // namespace gridhold
