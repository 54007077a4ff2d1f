/*
 * Checks contacts, shape queries, ray casts and drawing between steps by placing colliders under
 * the scene root and running the host for set times. The moving object holds the body and the
 * sensor while its box sits on a child, so a contact reaches the sensor by way of the body. Taking
 * the sensor's list empties it, so an expectation covers only what happened since the one before.
 */
#include "support/engine_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Layer { kShot = 1, kTarget, kBystander };

struct Sensor : Component {
    void OnContactEnter(Collider& other) override {
        // Recorded before the reaction runs, so an object that the reaction destroys is still in
        // the list.
        contacts.push_back("+" + other.Owner().name);
        if (react) react(other);
    }
    void OnContactExit(Collider& other) override { contacts.push_back("-" + other.Owner().name); }
    std::vector<std::string> Take() { return std::exchange(contacts, {}); }

    std::vector<std::string> contacts;
    std::function<void(Collider&)> react;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { Physics::LetMeet(kShot, {kTarget}); }

    static BoxCollider& AddBox(Object& parent, const std::string& name, Layer layer, Vec3 position = Vec3{0}) {
        Object& object = parent.AddChild(name).SetLocalPosition(position);
        object.layer = layer;
        return object.Add<BoxCollider>();
    }

    Object& shot = SceneRoot().AddChild("shot");
    Body& body = shot.Add<Body>();
    Sensor& sensor = shot.Add<Sensor>();
    BoxCollider& tip = AddBox(shot, "tip", kShot);
};

TEST_F(PhysicsTest, ABodyHearsItsCollidersMeetOnlyTheirLayersAndMovesInWorldSpace) {
    // The quarter turn points the parent's forward along world x, so a velocity taken as local
    // would miss the target at z 3.
    shot.SetParent(SceneRoot().AddChild("turned").SetRotation(Euler(0, 90, 0)));
    AddBox(SceneRoot(), "bystander", kBystander, {0, 0, 2});
    AddBox(SceneRoot(), "target", kTarget, {0, 0, 3});
    body.velocity = {0, 0, 6};
    host.RunFor(1);

    EXPECT_THAT(sensor.Take(), ElementsAre("+target", "-target"));
    EXPECT_NEAR(shot.Position().z, 6, 0.13);
}

TEST_F(PhysicsTest, SwitchingOffForgetsPairsWithoutExitAndGrowingMakesNewOnes) {
    AddBox(SceneRoot(), "near", kTarget);
    AddBox(SceneRoot(), "far", kTarget, {3, 0, 0});
    host.RunFor(0.1);
    EXPECT_THAT(sensor.Take(), ElementsAre("+near"));

    // With no frame between off and on, the pair is forgotten without a "-near", and the next
    // steps report "+near" afresh.
    tip.SetEnabled(false);
    tip.SetEnabled(true);
    host.RunFor(0.1);
    EXPECT_THAT(sensor.Take(), ElementsAre("+near"));

    // Eight wide, the tip reaches x = 4 and so takes in "far" at 3. The pair with "near" still
    // stands and is not reported again.
    tip.SetSize({8, 1, 1});
    host.RunFor(0.1);
    EXPECT_THAT(sensor.Take(), ElementsAre("+far"));

    tip.SetEnabled(false);
    host.RunFor(0.1);
    EXPECT_THAT(sensor.Take(), IsEmpty());
}

TEST_F(PhysicsTest, WhatIsHiddenOrDestroyedInsideAContactIsSkippedSafely) {
    AddBox(SceneRoot(), "first", kTarget);
    Object& second = AddBox(SceneRoot(), "second", kTarget).Owner();
    AddBox(SceneRoot(), "third", kTarget);
    // The first contact hides "second" before its turn comes. "third" is still reported, although
    // its own reaction then destroys it.
    sensor.react = [&](Collider& other) {
        second.SetActive(false);
        other.Owner().Destroy();
    };
    host.RunFor(0.2);

    EXPECT_THAT(sensor.Take(), ElementsAre("+first", "+third"));
}

TEST_F(PhysicsTest, ATurnedBoxOverlapsByItsShapeAndNotItsBounds) {
    BoxCollider& plank = AddBox(SceneRoot(), "plank", kBystander);
    plank.SetSize({0.2f, 1, 10});
    // The plank now runs from about (-3.5, -3.5) to (3.5, 3.5) in x and z. Its bounds also hold
    // (3, -3), which lies 4.2 away from its middle line.
    plank.Owner().SetRotation(Euler(0, 45, 0));
    const LayerMask planks = MaskOf(kBystander);

    EXPECT_THAT(Physics::OverlapSphere({3, 0, 3}, 0.5f, planks), ElementsAre(&plank));
    EXPECT_THAT(Physics::OverlapSphere({3, 0, -3}, 0.5f, planks), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({-2, 0, -2}, Vec3{0.5f}, kNoRotation, planks), ElementsAre(&plank));
    EXPECT_THAT(Physics::OverlapBox({-2, 0, 2}, Vec3{0.5f}, kNoRotation, planks), IsEmpty());
}

TEST_F(PhysicsTest, ARayFindsTheNearestOfItsLayersWithoutAStep) {
    AddBox(SceneRoot(), "far", kTarget, {0, 0, 8});
    Object& ball = SceneRoot().AddChild("ball").SetPosition({0, 0, 5});
    ball.layer = kTarget;
    ball.Add<SphereCollider>(1.0f);
    // The ball's near side is at 5 - 1 = 4, which is 9 from the start at -5. A reach of 8 ends at
    // z = 3. The tip at the origin is in the way too, but its layer is not in the mask.
    const Ray ray{{0, 0, -5}, kForward};

    const std::optional<RayHit> hit = Physics::Raycast(ray, 100, MaskOf(kTarget));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &ball);
    EXPECT_FLOAT_EQ(hit->distance, 9);
    EXPECT_FALSE(Physics::Raycast(ray, 8, MaskOf(kTarget)));
}

TEST_F(PhysicsTest, ABodyIsDrawnBetweenItsStepsAndPutBackExactly) {
    body.velocity = {0, 0, 50};
    // One whole step is taken and half a step is left over, so the body is drawn half way along
    // the step's travel of 1.
    host.RunFrame(1.5 * Time::kStep);
    const Vec3 stepped = shot.Position();

    Physics::Get().WithBodiesInterpolated([&] { EXPECT_NEAR(shot.Position().z, 0.5f, 1e-3); });
    EXPECT_EQ(shot.Position(), stepped);
}

}  // namespace
}  // namespace gridhold
