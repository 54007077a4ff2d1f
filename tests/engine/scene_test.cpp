/*
 * Checks when objects and components are created, started, hidden and destroyed, and how scenes,
 * signals, pools and transforms behave around that. Witnesses write each event with their owner's
 * name into a shared journal, the tests run frames by hand, and the order of the entries is
 * compared. Reading the events empties the journal, so a test also calls it just to drop entries
 * it does not care about.
 */
#include "engine/scene/pool.h"
#include "support/engine_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Journal& journal) : journal_(journal) {}

private:
    void OnCreate() override { Note("created"); }
    void OnEnable() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void Note(const std::string& event) { journal_.push_back(Owner().name + " " + event); }

    // A reference, so the journal must outlive every witness, including those that are destroyed
    // only when the engine shuts down.
    Journal& journal_;
};

struct Counter : Component {
    void OnUpdate() override { ++updates; }
    void OnStep() override { ++steps; }

    int updates = 0;
    int steps = 0;
};

struct Manager : Single<Manager> {
    void OnCreate() override { ++created; }

    // Static, so the count lasts from test to test and has to be set to zero before use.
    static inline int created = 0;
};

// The journal comes first, since the last events arrive while the engine shuts down.
struct WithJournal {
    Journal journal;
};

// Bases are destroyed in reverse order, so the journal goes after EngineTest. As a member of this
// class, or listed second, it would be gone before the last events.
class SceneTest : protected WithJournal, public EngineTest {
protected:
    Journal Events() { return std::exchange(journal, {}); }

    Template Family() {
        // Runs while the root is still inactive, which is why nothing is created or enabled until
        // the whole family is in place.
        return [this](Object& root) {
            root.Add<Witness>(journal);
            root.AddChild("child").Add<Witness>(journal);
            EXPECT_FALSE(root.IsActive());
        };
    }
};

TEST_F(SceneTest, ATemplateFinishesBeforeItsComponentsHearAnything) {
    Object& root = SceneRoot().AddChild("root", Family());
    EXPECT_THAT(Events(), ElementsAre("root created", "child created", "root enabled", "child enabled"));

    // Hidden before any frame has run. The start is put off and comes in the first frame after the
    // object is shown again.
    root.SetActive(false);
    host.RunFrame();
    EXPECT_THAT(Events(), ElementsAre("root disabled", "child disabled")) << "a hidden object does not start";

    root.SetActive(true);
    host.RunFor(0.1);
    EXPECT_THAT(Events(), ElementsAre("root enabled", "child enabled", "root started", "child started"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    Object& root = SceneRoot().AddChild("root", Family());
    const Handle<Witness> child = root.Child(0).Get<Witness>();
    host.RunFrame();
    Events();

    // The child is asked for first, so its events come before the root's. Asking twice for the
    // root brings its events only once.
    root.Child(0).Destroy();
    root.Destroy();
    root.Destroy();
    EXPECT_TRUE(child);
    host.RunFrame();
    // A new object may be given the freed place, and the old handle must not begin to point at it.
    SceneRoot().AddChild("a newcomer that may take its place");

    EXPECT_FALSE(child);
    EXPECT_THAT(Events(), ElementsAre("child disabled", "child destroyed", "root disabled", "root destroyed"));
}

TEST_F(SceneTest, AComponentShownTwiceInAFrameIsUpdatedOnceAndALongFrameIsCapped) {
    Object& object = SceneRoot().AddChild("counter");
    const Counter& counter = object.Add<Counter>();
    object.SetActive(false);
    object.SetActive(true);

    // An hour in one frame still gives one update and at most five steps, while real time moves on
    // by the full 3600 seconds.
    host.RunFrame(3600);

    EXPECT_EQ(counter.updates, 1);
    EXPECT_EQ(counter.steps, 5);
    EXPECT_DOUBLE_EQ(Time::Real(), 3600);
}

TEST_F(SceneTest, ASecondSingleInstanceDestroysItselfUnheard) {
    Manager::created = 0;
    const Manager& first = SceneRoot().AddChild("first").Add<Manager>();
    // Held by a handle, since this object is gone after the frame and a reference would dangle.
    const Handle<Manager> second = SceneRoot().AddChild("second").Add<Manager>();
    host.RunFrame();

    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(Manager::created, 1);
}

TEST_F(SceneTest, ABackgroundLoadIsHeldAndKeptObjectsOutliveTheirScene) {
    int jobsDone = 0;
    Scenes::Add({"next", Family(), [&] { return std::vector<Action>(3, [&] { ++jobsDone; }); }});
    const Handle<Object> kept = SceneRoot().AddChild("kept");
    KeepAcrossScenes(*kept);
    SceneRoot().AddChild("old").Add<Witness>(journal);

    Scenes::LoadInBackground("next");
    host.RunFrame();
    // After one frame the load is only part of the way. Later all three jobs are done, yet
    // progress stops at kReady and the scene is not made active until that is allowed.
    EXPECT_FLOAT_EQ(Scenes::Progress(), 0.3f);
    host.RunFor(1);
    EXPECT_EQ(jobsDone, 3);
    EXPECT_EQ(Scenes::Progress(), Scenes::kReady);
    EXPECT_EQ(Scenes::ActiveIndex(), -1);
    Events();

    Scenes::AllowActivation();
    host.RunFrame();
    // The old scene is taken down completely before anything of the next one is created.
    EXPECT_THAT(Events(), ElementsAre("old disabled", "old destroyed", "next created", "child created", "next enabled",
                                      "child enabled", "next started", "child started"));
    EXPECT_TRUE(kept);

    Engine::Get().ShutDown();
    EXPECT_THAT(Events(), testing::Contains("next disabled"));
    EXPECT_FALSE(kept);
}

TEST_F(SceneTest, ASignalCallsASnapshotAndSkipsListenersWhoseOwnerIsGone) {
    // On the heap, so that a listener can delete the signal while it is being emitted.
    auto signal = std::make_unique<Signal<>>();
    Object& owner = SceneRoot().AddChild("owner");
    Object& gone = SceneRoot().AddChild("gone");
    signal->Connect(gone, [&] { journal.emplace_back("gone"); });
    // The listener added here is not in the snapshot, so it is not called. The next one still is,
    // because its owner is destroyed only at the end of the frame and the snapshot outlives the
    // signal.
    signal->Connect(owner, [&] {
        signal->Connect([&] { journal.emplace_back("latecomer"); });
        owner.Destroy();
        signal.reset();
    });
    signal->Connect(owner, [&] { journal.push_back(owner.name); });
    gone.Destroy();
    host.RunFrame();

    signal->Emit();

    EXPECT_THAT(Events(), ElementsAre("owner"));
}

TEST_F(SceneTest, APooledObjectsNextLifeIsAnotherTargetAndADoubleReturnIsRefused) {
    ObjectPool<Counter> pool({.create = []() -> Counter& { return SceneRoot().AddChild("shot").Add<Counter>(); }});
    Counter& shot = pool.Get();
    const Handle<Counter> aimedAt = ForThisLife(shot);
    const Tween flight = tween::MoveZ(shot.Owner(), 10, 1);

    Log::SetListener([&](Log::Level, std::string_view line) { journal.emplace_back(line); });
    pool.Release(shot);
    pool.Release(shot);
    // The listener writes into this test's journal, so it is taken off before anything else is
    // logged.
    Log::SetListener(nullptr);

    EXPECT_THAT(Events(), ElementsAre(testing::HasSubstr("twice")));
    // The object comes out once, and the next request makes a new one. Had the second return been
    // accepted, both requests would give the same object.
    EXPECT_EQ(&pool.Get(), &shot);
    EXPECT_NE(&pool.Get(), &shot);
    EXPECT_FALSE(aimedAt);
    EXPECT_FALSE(flight.IsPlaying());
}

TEST_F(SceneTest, TransformsAreLeftHandedAndFollowTheirParents) {
    const auto expectNear = [](Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); };
    expectNear(Euler(0, 90, 0) * kForward, kRight);
    expectNear(Euler(-90, 0, 0) * kForward, kUp);
    expectNear(EulerAngles(Euler(20, 200, 310)), {20, 200, 310});
    // Looking straight down is the awkward case, since the direction is parallel to the up axis.
    expectNear(LookRotation(-kUp) * kForward, -kUp);

    Object& parent = SceneRoot().AddChild("parent").SetLocalScale(2).SetRotation(Euler(0, 90, 0));
    Object& child = SceneRoot().AddChild("child").SetPosition({4, 0, 0});
    child.SetParent(parent);
    // The parent's forward points along world x, so the 4 lies on its z axis, and its scale of 2
    // halves that to 2.
    expectNear(child.LocalPosition(), {0, 0, 2});
    expectNear(child.Position(), {4, 0, 0});
    parent.SetPosition({0, 1, 0});
    expectNear(child.Position(), {4, 1, 0});

    // An index below zero is taken as the first place, which moves the child from 0 to 1.
    parent.AddChild("sibling").SetSiblingIndex(-5);
    EXPECT_EQ(child.SiblingIndex(), 1);
}

}  // namespace
}  // namespace gridhold
