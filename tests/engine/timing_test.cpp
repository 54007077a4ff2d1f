// Routines, tweens and animators.
#include "support/engine_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;

struct Actor : Component {
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }

    Routine CountForever() {
        // Each round waits for a whole inner routine, so the count goes up by one a frame.
        for (;;) co_await CountAfter(NextFrame());
    }

    Routine DoThenCountTwice(Action action) {
        co_await NextFrame();
        // Runs inside the routine itself. The count straight after it shows that the routine goes
        // on to its next wait, and the second count shows whether it was really ended.
        action();
        ++count;
        co_await NextFrame();
        ++count;
    }

    Routine CountAfterOther(RoutineHandle other) {
        co_await other;
        // A step of 100 can be told apart from the single counts of the routine being waited for.
        count += 100;
    }

    int count = 0;
};

class TimingTest : public EngineTest {
protected:
    // The actor's object sits under a parent, so a test can hide or destroy an ancestor instead of
    // the object itself.
    Object& parent = SceneRoot().AddChild("parent");
    Object& object = parent.AddChild("object");
    Actor& actor = object.Add<Actor>();
};

TEST_F(TimingTest, OnlyWaitsOnRealTimeEndWhileGameTimeStandsStill) {
    Time::SetScale(0);
    // With game time at a standstill only the real-time wait, the next frame and the end of the
    // frame come about, which makes three. The step follows within five frames of normal time, and
    // the 0.1 seconds need a sixth.
    for (const Wait wait : {WaitForSeconds(0.1f), NextStep(), WaitForRealSeconds(0.5f), NextFrame(), EndOfFrame()}) {
        actor.StartRoutine(actor.CountAfter(wait));
    }
    host.RunFor(1);
    EXPECT_EQ(actor.count, 3);

    Time::SetScale(1);
    host.RunFor(5 * HeadlessHost::kFrameSeconds);
    EXPECT_EQ(actor.count, 4);
    host.RunFrame();
    EXPECT_EQ(actor.count, 5);
}

TEST_F(TimingTest, HidingAnAncestorEndsARoutineForGoodButSwitchingOffDoesNot) {
    const RoutineHandle routine = actor.StartRoutine(actor.CountForever());
    // Switching off the component leaves its routine running, so one frame still counts.
    actor.SetEnabled(false);
    host.RunFrame();
    EXPECT_EQ(actor.count, 1);

    parent.SetActive(false);
    // On a hidden object a routine does not start, but a handle still comes back and can be asked.
    EXPECT_FALSE(actor.StartRoutine(actor.CountForever()).IsRunning());
    parent.SetActive(true);
    host.RunFor(1);
    EXPECT_EQ(actor.count, 1);
    EXPECT_FALSE(routine.IsRunning());
    // Stopping a routine that has already ended must do no harm.
    routine.Stop();
}

TEST_F(TimingTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    const std::vector<std::function<void(Actor&)>> endings{
        [](Actor& each) { each.Owner().SetActive(false); },
        [](Actor& each) { each.StopAllRoutines(); },
        [](Actor& each) { each.StopRoutine("self"); },
    };
    for (const auto& end : endings) {
        Actor& each = SceneRoot().AddChild("actor").Add<Actor>();
        each.StartRoutine("self", each.DoThenCountTwice([&] { end(each); }));
        host.RunFor(0.1);
        EXPECT_EQ(each.count, 1);
    }

    // Destroying the parent takes the actor along at the end of the frame, so only the handle is
    // asked afterwards. The second frame runs with the actor gone.
    const RoutineHandle destroyer = actor.StartRoutine(actor.DoThenCountTwice([&] { parent.Destroy(); }));
    host.RunFrame();
    EXPECT_FALSE(destroyer.IsRunning());
    host.RunFrame();
}

TEST_F(TimingTest, ANameHoldsOneRoutineAndStoppingAWaiterLeavesTheOtherRunning) {
    actor.StartRoutine("count", actor.CountForever());
    // Takes the place of the first routine of that name. With both running, three frames would
    // count to 6 and not 3.
    const RoutineHandle counting = actor.StartRoutine("count", actor.CountForever());
    // Stopped while waiting, it must neither add its 100 nor end the routine it waits for.
    actor.StartRoutine(actor.CountAfterOther(counting)).Stop();
    actor.StartRoutine(actor.CountAfterOther(counting));
    host.RunFor(3 * HeadlessHost::kFrameSeconds);
    EXPECT_EQ(actor.count, 3);

    // A routine that is stopped also releases its waiter, so 100 is added to the 3.
    counting.Stop();
    host.RunFrame();
    EXPECT_EQ(actor.count, 103);
}

TEST_F(TimingTest, EachKindOfTweenIsWhereItShouldBeHalfWay) {
    struct Case {
        const char* name;
        std::function<void(Object&)> play;
        Vec3 halfWay;
    };
    // From (1, 0, 0) through these two control points to (5, 0, 0), the middle is x = (1 + 3 + 15
    // + 5) / 8 = 3 and y = (12 + 12) / 8 = 3.
    const std::vector<tween::BezierSegment> arch{{{1, 4, 0}, {5, 4, 0}, {5, 0, 0}}};
    // Places are taken after one second, from a start at (1, 0, 0). The default ease slows down
    // towards the end: half way in time it has covered 0.75 of the 8, which is 6. By speed, the 3
    // means units a second and not a duration, so z is 3.
    const Case cases[] = {
        {"eases out", [](Object& o) { tween::MoveY(o, 8, 2); }, {1, 6, 0}},
        {"relative",
         [](Object& o) {
             tween::Move(o, {2, 0, 0}, 1).SetRelative();
         },
         {3, 0, 0}},
        {"by speed", [](Object& o) { tween::MoveZ(o, 9, 3).SetSpeedBased().SetEase(Ease::Linear); }, {1, 0, 3}},
        {"delayed", [](Object& o) { tween::MoveZ(o, 9, 1).SetDelay(1.5f); }, {1, 0, 0}},
        {"to and fro", [](Object& o) { tween::MoveZ(o, 4, 0.5f).SetLoops(2, Loop::Yoyo); }, {1, 0, 0}},
        {"adds up", [](Object& o) { tween::MoveZ(o, 1, 0.25f).SetLoops(4, Loop::Incremental); }, {1, 0, 4}},
        {"arch", [&](Object& o) { tween::BezierPath(o, arch, 2).SetEase(Ease::Linear); }, {3, 3, 0}},
        {"curve",
         [](Object& o) {
             tween::CatmullRomPath(o, {{2, 2, 0}, {3, 0, 0}}, 2).SetEase(Ease::Linear);
         },
         {2, 2, 0}},
    };
    for (const Case& each : cases) {
        Object& target = SceneRoot().AddChild("target").SetPosition(kRight);
        // Tweens go on while their target is hidden, unlike routines.
        target.SetActive(false);
        each.play(target);
        host.RunFor(1);
        EXPECT_LT(glm::distance(target.Position(), each.halfWay), 0.01f) << each.name;
    }
}

TEST_F(TimingTest, ASequenceKeepsItsOrderInALongFrameAndRepeatsItsCallbacks) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(object.Position().x); };
    tween::Sequence(object)
        .AppendCallback(note)
        .Append(tween::MoveX(object, 1, 0.02f))
        .Join(tween::Scale(object, 2, 0.01f))
        .AppendCallback(note)
        .Append(tween::MoveX(object, 2, 0.04f).SetRelative())
        .SetLoops(2)
        .OnComplete(note);
    // One round lasts 0.02 + 0.04 = 0.06 seconds, as the joined scaling runs beside the first
    // move. This frame finishes the first round and reaches 0.04 into the second, so four
    // callbacks fall into it in order: 0, 1, then 0, 1 again. The second frame ends the round at 1
    // + 2 = 3, where the completion notes it.
    host.RunFrame(0.1);
    host.RunFrame(0.1);

    EXPECT_THAT(seen, ElementsAre(0, 1, 0, 1, 3));
    EXPECT_EQ(object.Scale().x, 2);
}

TEST_F(TimingTest, ATweenEndsWithoutCompletingWhenKilledOrWhenItsTargetGoes) {
    const auto count = [&] { ++actor.count; };
    tween::MoveX(object, 1, 0.1f).OnComplete(count).Kill();
    Object& doomed = SceneRoot().AddChild("doomed");
    // The target is destroyed by the first update, long before the 0.2 second interval of the
    // sequence below is over, so the scaling in there finds it gone as well.
    tween::MoveX(doomed, 1, 0.5f).OnUpdate([&] { doomed.Destroy(); }).OnComplete(count);
    tween::Sequence(object).AppendInterval(0.2f).Append(tween::Scale(doomed, 2, 0.1f).OnComplete(count));
    host.RunFor(1);

    EXPECT_EQ(actor.count, 0);
    EXPECT_EQ(object.Position().x, 0);
}

TEST_F(TimingTest, ALoopReplacesTheEarlierOneAndShakesNeverDrift) {
    const Tween first = tween::Scale(object, 2, 1).SetLoops(kForever, Loop::Yoyo);
    // A new endless scaling of the same object ends the earlier one, so the two do not fight over
    // the scale.
    const Tween second = tween::Scale(object, 3, 1).SetLoops(kForever, Loop::Yoyo);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());

    for (int i = 0; i < 3; ++i) {
        // Each shake after the first begins while the one before is still running and the object
        // is off its place. If it took that place as its rest, the object would not come back to
        // exactly zero.
        tween::Shake(object, Vec3{3}, 1);
        host.RunFor(0.15);
        EXPECT_NE(object.LocalPosition(), Vec3{0});
    }
    host.RunFor(1);
    EXPECT_EQ(object.LocalPosition(), Vec3{0});
}

TEST_F(TimingTest, DeathOutranksEveryOtherStateAndOnlyRebindingUndoesIt) {
    auto rules = std::make_shared<AnimatorController>();
    rules->AddLoop("Idle", 1).AddLoop("Walk", 1).AddClip("Attack", 0.5f, "Idle").AddFinal("Die", 0.5f);
    rules->From("Idle", "Walk", {When("isWalk", true)});
    // The rule for "Attack" is added first, yet "Die" wins when both triggers are set at once.
    rules->FromAny("Attack", {WhenTriggered("Attack")}).FromAny("Die", {WhenTriggered("Die")});
    Animator& animator = object.Add<Animator>(rules);
    std::vector<std::string> states;
    animator.stateEntered.Connect([&](std::string_view state) { states.emplace_back(state); });

    animator.SetTrigger("Attack");
    host.RunFor(0.1);
    // Set while the attack is playing. The clip ends after 0.5 seconds, returns to "Idle", and
    // from there the flag leads on to "Walk".
    animator.SetBool("isWalk", true);
    host.RunFor(1);
    animator.SetTrigger("Attack");
    animator.SetTrigger("Die");
    host.RunFor(1);
    EXPECT_THAT(states, ElementsAre("Attack", "Idle", "Walk", "Die"));
    EXPECT_GE(animator.NormalizedTime(), 1);

    // Leaves the final state and also clears the parameters. Otherwise the waiting trigger would
    // lead to "Attack", or the flag to "Walk".
    animator.Rebind();
    host.RunFor(0.1);
    EXPECT_EQ(animator.StateName(), "Idle") << "the attack trigger was still pending";
}

}  // namespace
}  // namespace gridhold
