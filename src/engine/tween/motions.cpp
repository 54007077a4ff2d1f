// The kinds of tween that change a transform or a number.
#include "engine/core/random.h"
#include "engine/tween/playback.h"

namespace gridhold::tween {
namespace {

using Property = TweenedProperty;

// Three numbers of a transform.
struct Channel {
    Property property;
    Vec3 (*get)(const Object&);
    void (*set)(Object&, Vec3);
};

constexpr Channel kPosition{Property::Position, [](const Object& o) { return o.Position(); },
                            [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Channel kLocalPosition{Property::Position, [](const Object& o) { return o.LocalPosition(); },
                                 [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Channel kAngles{Property::Rotation, [](const Object& o) { return EulerAngles(o.Rotation()); },
                          [](Object& o, Vec3 v) { o.SetRotation(Euler(v)); }};
constexpr Channel kLocalAngles{Property::Rotation, [](const Object& o) { return EulerAngles(o.LocalRotation()); },
                               [](Object& o, Vec3 v) { o.SetLocalRotation(Euler(v)); }};
constexpr Channel kScale{Property::Scale, [](const Object& o) { return o.LocalScale(); },
                         [](Object& o, Vec3 v) { o.SetLocalScale(v); }};

template <class T>
T Between(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

template <class T, class Get, class Set>
class Blend : public Motion {
public:
    Blend(Get get, Set set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

private:
    float Begin(bool relative) override {
        from_ = get_();
        if (relative) to_ += from_;
        return glm::distance(from_, to_);
    }
    void Apply(float progress) override { set_(Between(from_, to_, progress)); }

    Get get_;
    Set set_;
    T from_{};
    T to_;
};

class Turn : public Motion {
public:
    Turn(Object& target, bool local, Quat to) : target_(target), local_(local), to_(to) {}

private:
    float Begin(bool relative) override {
        from_ = local_ ? target_.LocalRotation() : target_.Rotation();
        if (relative) to_ = from_ * to_;
        return glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from_, to_)))));
    }
    void Apply(float progress) override {
        const Quat rotation = glm::normalize(glm::slerp(from_, to_, progress));
        local_ ? target_.SetLocalRotation(rotation) : target_.SetRotation(rotation);
    }

    Object& target_;
    bool local_;
    Quat from_ = kNoRotation;
    Quat to_;
};

// Visits a list of offsets from the starting value, which begins and ends with none.
class Swing : public Motion {
public:
    Swing(Object& target, Channel channel, std::vector<Vec3> offsets)
        : target_(target), channel_(channel), offsets_(std::move(offsets)) {}

private:
    float Begin(bool /*relative*/) override {
        rest_ = channel_.get(target_);
        return 0;
    }
    void Apply(float progress) override {
        const float position = Clamp01(progress) * static_cast<float>(offsets_.size() - 1);
        const std::size_t leg = std::min(static_cast<std::size_t>(position), offsets_.size() - 2);
        const float t = Eased(Ease::OutQuad, position - static_cast<float>(leg));
        channel_.set(target_, rest_ + Between(offsets_[leg], offsets_[leg + 1], t));
    }

    Object& target_;
    Channel channel_;
    std::vector<Vec3> offsets_;
    Vec3 rest_{0};
};

Vec3 PointOf(Vec3 from, const BezierSegment& segment, float t) {
    const float s = 1 - t;
    return s * s * s * from + 3 * s * s * t * segment.leave + 3 * s * t * t * segment.arrive + t * t * t * segment.end;
}

class Path : public Motion {
public:
    using Plan = std::function<std::vector<BezierSegment>(Vec3 start)>;

    Path(Object& target, Plan plan) : target_(target), plan_(std::move(plan)) {}

private:
    static constexpr int kSamplesPerSegment = 10;

    float Begin(bool /*relative*/) override {
        start_ = target_.Position();
        segments_ = plan_(start_);
        lengths_ = {0};
        for (int i = 0; i < std::ssize(segments_) * kSamplesPerSegment; ++i) {
            const auto sample = static_cast<float>(i);
            lengths_.push_back(lengths_.back() + glm::distance(At(sample), At(sample + 1)));
        }
        return lengths_.back();
    }

    void Apply(float progress) override {
        if (segments_.empty()) return;
        const float length = Clamp01(progress) * lengths_.back();
        const auto after = std::upper_bound(lengths_.begin(), lengths_.end() - 1, length);
        const float span = *after - after[-1];
        const float share = span > 0 ? (length - after[-1]) / span : 1;
        target_.SetPosition(At(static_cast<float>(after - lengths_.begin() - 1) + share));
    }

    Vec3 At(float sample) const {
        const std::size_t index = std::min(static_cast<std::size_t>(sample) / kSamplesPerSegment, segments_.size() - 1);
        const Vec3 from = index == 0 ? start_ : segments_[index - 1].end;
        return PointOf(from, segments_[index], sample / kSamplesPerSegment - static_cast<float>(index));
    }

    Object& target_;
    Plan plan_;
    Vec3 start_{0};
    std::vector<BezierSegment> segments_;
    std::vector<float> lengths_;  // from the start to each sample
};

Tween Play(Object& target, Property property, float seconds, std::unique_ptr<Motion> motion) {
    return Tween(Tweens::Get().Play(target, property, seconds, std::move(motion)));
}

template <class T, class Get, class Set>
Tween PlayBlend(Object& target, Property property, Get get, Set set, T to, float seconds) {
    return Play(target, property, seconds, std::make_unique<Blend<T, Get, Set>>(std::move(get), std::move(set), to));
}

Tween Whole(Object& target, Channel channel, Vec3 to, float seconds) {
    const auto get = [&target, channel] { return channel.get(target); };
    const auto set = [&target, channel](Vec3 value) { channel.set(target, value); };
    return PlayBlend(target, channel.property, get, set, to, seconds);
}

Tween OneAxis(Object& target, Channel channel, int axis, float to, float seconds) {
    constexpr std::array kAxes{Property::PositionX, Property::PositionY, Property::PositionZ};
    const auto get = [&target, channel, axis] { return channel.get(target)[axis]; };
    const auto set = [&target, channel, axis](float value) {
        Vec3 position = channel.get(target);
        position[axis] = value;
        channel.set(target, position);
    };
    return PlayBlend(target, kAxes[axis], get, set, to, seconds);
}

// Swings to and fro, each time along a direction that `direction` gives.
Tween PlaySwing(Object& target, Channel channel, float seconds, int vibrato, const std::function<Vec3()>& direction) {
    const int legs = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    std::vector<Vec3> offsets(legs + 1, Vec3{0});
    for (int i = 1; i < legs; ++i) {
        const float strength = 1 - static_cast<float>(i - 1) / static_cast<float>(legs - 1);
        offsets[i] = direction() * (i % 2 == 1 ? strength : -strength);
    }
    const auto playback = Tweens::Get().Play(target, channel.property, seconds,
                                             std::make_unique<Swing>(target, channel, std::move(offsets)));
    playback->ease = Ease::Linear;
    playback->swings = true;
    // Otherwise this one would take the other's offset for the place of rest.
    for (const auto& rival : Tweens::Get().RivalsOf(*playback)) {
        if (rival->swings && rival->begun) rival->Finish();
    }
    return Tween(playback);
}

}  // namespace

Tween Move(Object& target, Vec3 to, float seconds) { return Whole(target, kPosition, to, seconds); }
Tween MoveX(Object& target, float to, float seconds) { return OneAxis(target, kPosition, 0, to, seconds); }
Tween MoveY(Object& target, float to, float seconds) { return OneAxis(target, kPosition, 1, to, seconds); }
Tween MoveZ(Object& target, float to, float seconds) { return OneAxis(target, kPosition, 2, to, seconds); }

Tween LocalMove(Object& target, Vec3 to, float seconds) { return Whole(target, kLocalPosition, to, seconds); }
Tween LocalMoveX(Object& target, float to, float seconds) { return OneAxis(target, kLocalPosition, 0, to, seconds); }
Tween LocalMoveY(Object& target, float to, float seconds) { return OneAxis(target, kLocalPosition, 1, to, seconds); }
Tween LocalMoveZ(Object& target, float to, float seconds) { return OneAxis(target, kLocalPosition, 2, to, seconds); }

Tween Rotate(Object& target, Quat to, float seconds) {
    return Play(target, Property::Rotation, seconds, std::make_unique<Turn>(target, false, to));
}

Tween LocalRotate(Object& target, Quat to, float seconds) {
    return Play(target, Property::Rotation, seconds, std::make_unique<Turn>(target, true, to));
}

Tween Spin(Object& target, Vec3 toDegrees, float seconds) { return Whole(target, kAngles, toDegrees, seconds); }

Tween LocalSpin(Object& target, Vec3 toDegrees, float seconds) {
    return Whole(target, kLocalAngles, toDegrees, seconds);
}

Tween Scale(Object& target, Vec3 to, float seconds) { return Whole(target, kScale, to, seconds); }

Tween PunchPosition(Object& target, Vec3 punch, float seconds, int vibrato) {
    return PlaySwing(target, kLocalPosition, seconds, vibrato, [punch] { return punch; });
}

Tween PunchScale(Object& target, Vec3 punch, float seconds, int vibrato) {
    return PlaySwing(target, kScale, seconds, vibrato, [punch] { return punch; });
}

Tween PunchRotation(Object& target, Vec3 punchDegrees, float seconds, int vibrato) {
    return PlaySwing(target, kLocalAngles, seconds, vibrato, [punchDegrees] { return punchDegrees; });
}

Tween Shake(Object& target, Vec3 strength, float seconds, int vibrato) {
    return PlaySwing(target, kLocalPosition, seconds, vibrato, [strength] {
        Random& random = Random::Looks();
        return strength * Normalized({random.Float(0.2f, 1), random.Float(-1, 1), random.Float(-1, 1)});
    });
}

Tween BezierPath(Object& target, std::vector<BezierSegment> segments, float seconds) {
    const auto plan = [segments = std::move(segments)](Vec3 /*start*/) { return segments; };
    return Play(target, Property::Position, seconds, std::make_unique<Path>(target, plan));
}

std::vector<Vec3> PointsOf(Vec3 start, const std::vector<BezierSegment>& segments, int perSegment) {
    std::vector<Vec3> points{start};
    for (const BezierSegment& segment : segments) {
        const Vec3 from = points.back();
        for (int i = 1; i <= perSegment; ++i) {
            points.push_back(PointOf(from, segment, static_cast<float>(i) / static_cast<float>(perSegment)));
        }
    }
    return points;
}

Tween CatmullRomPath(Object& target, std::vector<Vec3> points, float seconds) {
    const auto plan = [points = std::move(points)](Vec3 start) {
        const int count = static_cast<int>(points.size());
        const auto at = [&](int i) { return i < 0 ? start : points[std::min(i, count - 1)]; };
        std::vector<BezierSegment> segments(count);
        for (int i = 0; i < count; ++i) {
            segments[i] = {at(i - 1) + (at(i) - at(i - 2)) / 6.0f, at(i) - (at(i + 1) - at(i - 1)) / 6.0f, at(i)};
        }
        return segments;
    };
    return Play(target, Property::Position, seconds, std::make_unique<Path>(target, plan));
}

Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return PlayBlend(owner, Property::Other, get, std::move(set), to, seconds);
}

Tween Value(Object& owner, std::function<float()> get, float to, float seconds, std::function<void(float)> set) {
    return PlayBlend(owner, Property::Number, std::move(get), std::move(set), to, seconds);
}

}  // namespace gridhold::tween
