/*
 * Makes each move a closure that, when applied to an element, sets its starting state where it has
 * one and adds a Cue. The Cue listens to the IntroPart above the element and, once that is played,
 * waits its own delay before it acts. Resting scale and position are read when the move is
 * applied, so the layout must have placed the element by then.
 */
#include "foundation/flow/intro_cues.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/flow/intro_manager.h"

namespace gridhold::cue {
namespace {

constexpr float kPopSeconds = 0.22f;
constexpr float kSlamSeconds = 0.14f;
constexpr float kSlamScale = 1.5f;
constexpr int kShakesPerSecond = 24;

class Cue : public Component {
public:
    Cue(float at, Action action) : at_(at), action_(std::move(action)) {}

private:
    void OnCreate() override {
        // The element must already hang below an IntroPart when the Cue is created, since the
        // signal is looked up among its parents.
        Owner().GetInParents<IntroPart>()->played.Connect(*this, [this] { tween::After(Owner(), at_, action_); });
    }

    float at_;
    Action action_;
};

ui::Group& Unseen(Object& element) {
    ui::Group& group = element.Ensure<ui::Group>();
    group.SetAlpha(0);
    return group;
}

// Takes the present scale as the one to return to, then changes it. Two such moves on one element
// would clash: after a Pop, the second would read a resting scale of zero.
Move ScaleFrom(float scale, float at, float seconds, Ease ease) {
    return [=](Object& element) {
        const Vec3 rest = element.LocalScale();
        element.SetLocalScale(rest * scale);
        element.Add<Cue>(at, [=, &element] { tween::Scale(element, rest, seconds).SetEase(ease); });
    };
}

}  // namespace

Move Pop(float at) { return ScaleFrom(0, at, kPopSeconds, Ease::OutBack); }

Move Grow(float fromScale, float at, float seconds) { return ScaleFrom(fromScale, at, seconds, Ease::OutCubic); }

Move Slam(float at) {
    return [=](Object& element) {
        // The fade takes half of the 0.14 seconds, so the element is fully visible at 0.07 while
        // it is still shrinking from 1.5 times its size.
        ScaleFrom(kSlamScale, at, kSlamSeconds, Ease::InQuad)(element);
        FadeIn(at, kSlamSeconds / 2)(element);
    };
}

Move FadeIn(float at, float seconds) {
    return [=](Object& element) {
        // The capture calls Unseen as the move is applied, not when the cue fires, so the element
        // is invisible through the whole delay.
        element.Add<Cue>(at, [seconds, &group = Unseen(element)] { tween::Fade(group, 1, seconds); });
    };
}

Move Enter(Vec2 offset, float at, float seconds, Ease ease) {
    return [=](Object& element) {
        // The offset says where the element comes from: {240, 0} starts it 240 to the right of its
        // resting place.
        const Vec3 rest = element.LocalPosition();
        element.SetLocalPosition(rest + Vec3{offset, 0});
        element.Add<Cue>(at, [=, &element] { tween::LocalMove(element, rest, seconds).SetEase(ease); });
    };
}

Move Leave(Vec2 offset, float at, float seconds, Ease ease) {
    return [=](Object& element) {
        // The offset is relative to where the element stands when the cue fires, so Leave can
        // follow an Enter on the same element.
        element.Add<Cue>(at,
                         [=, &element] { tween::AnchoredMove(element, offset, seconds).SetRelative().SetEase(ease); });
    };
}

Move Turn(float degrees, float at, float seconds) {
    return [=](Object& element) {
        element.Add<Cue>(at, [=, &element] { tween::LocalSpin(element, {0, 0, degrees}, seconds); });
    };
}

Move Shake(float strength, float at, float seconds) {
    return [=](Object& element) {
        element.Add<Cue>(at, [=, &element] {
            tween::Shake(element, {strength, strength, 0}, seconds, kShakesPerSecond);
        });
    };
}

Move Flash(float at, float seconds) {
    return [=](Object& element) {
        element.Add<Cue>(at, [seconds, &group = Unseen(element)] {
            group.SetAlpha(1);
            tween::Fade(group, 0, seconds);
        });
    };
}

Move Hide(float at) {
    return [=](Object& element) { element.Add<Cue>(at, [&element] { element.SetActive(false); }); };
}

Move Sound(SfxType sound, float at) {
    return [=](Object& element) { element.Add<Cue>(at, [sound] { PlaySound(sound); }); };
}

}  // namespace gridhold::cue
