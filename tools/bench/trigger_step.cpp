// One physics step of a crowded stage, built from real objects.
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/host/headless_host.h"
#include "pilot/temporary_folder.h"

namespace gridhold {
namespace {

enum Layer { kCell, kBlock, kBlockRange, kEnemy, kEnemyFoot, kEnemyRange, kMissile };

constexpr int kSide = 8;
constexpr int kEnemies = 20;

// Index 0 lies at x -3.5, z 0.5 and index 63 at x 3.5, z -6.5, so the rows follow one another down
// the z axis.
Vec3 CellPosition(int index) {
    const int row = index / kSide;
    return {static_cast<float>(index % kSide) - 3.5f, 0, 0.5f - static_cast<float>(row)};
}

// Keeps the number of enemies on the stage constant: one that has walked to z -7.1 is put back at
// 9.9, within the range in which they were first placed.
class Walker : public Component {
    void OnStep() override {
        if (Owner().Position().z < -7) Owner().SetPosition(Owner().Position() + kForward * 17.0f);
    }
};

// Flies at its target and starts again from a random cell once it hits, so the count given to the
// benchmark holds for the whole run. It keeps references to the body and the target, which must
// outlive it.
class HomingMissile : public Component {
public:
    HomingMissile(Body& body, Object& target) : body_(body), target_(target) {}

    void Launch() {
        Owner().SetPosition(CellPosition(Random::Range(0, kSide * kSide)) + kUp * 2.0f).SetRotation(Euler(-90, 0, 0));
    }

private:
    void OnStep() override {
        // The velocity follows the way it faces before this step's turn, so a turn of at most 30
        // degrees bends the path only from the next step on.
        body_.velocity = Owner().Forward() * 12.0f;
        body_.MoveRotation(
            RotateTowards(Owner().Rotation(), LookRotation(target_.Position() - Owner().Position()), 30));
    }

    void OnContactEnter(Collider& other) override {
        // Other enemies on the way are ignored, and the missile flies on.
        if (&other.Owner() == &target_) Launch();
    }

    Body& body_;
    Object& target_;
};

Object& AddBox(Object& parent, Layer layer, Vec3 size, Vec3 center = Vec3{0}) {
    Object& box = parent.AddChild("Box");
    box.layer = layer;
    box.Add<BoxCollider>(size, center);
    return box;
}

void BuildCrowdedStage(int missiles) {
    // Missiles are paired with the enemies' own boxes only, not with blocks or cells.
    Physics::LetMeet(kEnemy, {kBlockRange, kMissile});
    Physics::LetMeet(kEnemyRange, {kBlock});
    Physics::LetMeet(kEnemyFoot, {kCell});

    for (int i = 0; i < kSide * kSide; ++i) {
        AddBox(SceneRoot(), kCell, {0.8f, 0.1f, 0.8f}).SetPosition(CellPosition(i));
        Object& block = AddBox(SceneRoot(), kBlock, Vec3{0.9f}).SetPosition(CellPosition(i));
        block.Add<Body>();
        // As a child it moves with the block's body. The box reaches from z -11 to z 5 around the
        // block.
        AddBox(block, kBlockRange, {4.8f, 1, 16}, {0, 0, -3});
    }

    std::vector<Object*> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        Object& enemy = *enemies.emplace_back(&AddBox(SceneRoot(), kEnemy, Vec3{0.8f}));
        // Twenty enemies share eight columns, so the first four columns get three each and the
        // others two.
        enemy.SetPosition({CellPosition(i).x, 0, Random::Range(-7.0f, 10.0f)}).SetRotation(Euler(0, 180, 0));
        enemy.Add<Body>().velocity = -kForward;
        enemy.Add<Walker>();
        AddBox(enemy, kEnemyFoot, {0.5f, 0.2f, 0.5f});
        AddBox(enemy, kEnemyRange, {0.8f, 1, 2}, {0, 0.4f, 1});
    }

    for (int i = 0; i < missiles; ++i) {
        Object& missile = SceneRoot().AddChild("Missile");
        missile.layer = kMissile;
        missile.Add<SphereCollider>(0.2f);
        // The targets are dealt out in turn: 300 missiles give each enemy 15.
        missile.Add<HomingMissile>(missile.Add<Body>(), *enemies[i % kEnemies]).Launch();
    }
}

void TriggerStep(benchmark::State& state) {
    // Declared before the host, so that the folder is destroyed after it.
    const TemporaryFolder folder;
    HeadlessHost host(Device{.dataFolder = folder.Path()});
    BuildCrowdedStage(static_cast<int>(state.range(0)));
    // Lets the missiles leave their launching places before any step is timed.
    host.RunFor(2);
    for ([[maybe_unused]] auto _ : state) Physics::Get().Step();
}

BENCHMARK(TriggerStep)->ArgName("missiles")->Arg(300)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridhold
