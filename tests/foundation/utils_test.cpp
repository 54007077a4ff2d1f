/*
 * Pins down the small helpers for numbers, random indices, turning and searching objects, and the
 * queues of pooled objects. The number tests need no engine; the others build objects under the
 * scene root, and one runs frames to let a turn finish.
 */
#include "foundation/services/utils.h"

#include "foundation/services/object_pool_manager.h"
#include "support/engine_test.h"

namespace gridhold {
namespace {

using UtilsTest = EngineTest;

TEST(Utils, GradesPowersAndShortNumbers) {
    // Each upper bound belongs to its grade, so 10 is still 0 and 11 is 1; 201 lies past the last
    // grade and gives 0.
    const int grades[][2] = {{0, 0}, {10, 0}, {11, 1}, {30, 1}, {31, 2}, {150, 4}, {151, 5}, {200, 5}, {201, 0}};
    for (const auto& [level, grade] : grades) EXPECT_EQ(Utils::GetGradeNumber(level), grade) << level;

    // Halves go to the even neighbour: 5 x 0.5 = 2.5 gives 2, and 7 x 0.5 = 3.5 gives 4.
    EXPECT_EQ(Utils::CalculateAtkPower(5, 0.5f, 0), 2);
    EXPECT_EQ(Utils::CalculateAtkPower(7, 0.5f, 0), 4);
    EXPECT_EQ(Utils::CalculateAtkPower(100, 1, 50), 140);
    EXPECT_EQ(Utils::CalculateDefPower(100, 100, 10), 113);
    EXPECT_EQ(Utils::CalculateDefPower(99.5f, 0, 0), 100);

    // Numbers are written out below 100,000. From there on thousands are cut off and not rounded,
    // so 999,999 is 999K, and 3e9 must not overflow a 32-bit integer.
    const std::pair<float, const char*> texts[] = {{5, "5"},          {99'999, "99999"},     {100'000, "100K"},
                                                   {999'999, "999K"}, {1'234'567, "1,234K"}, {3e9f, "3,000,000K"}};
    for (const auto& [value, text] : texts) EXPECT_EQ(Utils::ChangeNumber(value), text);
}

TEST(Utils, RandomIndicesNeverRepeat) {
    EXPECT_THAT(Utils::CreateUnDuplicateRandomIndex(3, 3), testing::UnorderedElementsAre(0, 1, 2));
    // Five are asked for but only two exist, so the result is shorter than the request.
    EXPECT_THAT(Utils::CreateUnDuplicateRandomIndex(5, 2), testing::UnorderedElementsAre(0, 1));
    EXPECT_TRUE(Utils::CreateUnDuplicateRandomIndex(0, 9).empty());
}

TEST_F(UtilsTest, TurningKeepsWhatItShould) {
    Object& unit = SceneRoot().AddChild("unit").SetPosition({1, 0, 0});
    // The target is 9 higher, yet the unit must look level along x.
    Utils::RotateTargetDirectionExceptionXAxis(unit, {5, 9, 0});
    EXPECT_NEAR(unit.Forward().x, 1, 1e-5);

    unit.SetRotation(Euler(20, 30, 10));
    Utils::RotateTargetDirectionAddYAxis(unit, 45);
    EXPECT_LT(glm::distance(EulerAngles(unit.Rotation()), Vec3{20, 75, 10}), 1e-2);

    // Its own position gives no direction to turn to; the result is no rotation.
    Utils::RotateTargetPosition(unit, unit.Position());
    EXPECT_EQ(unit.Rotation(), kNoRotation);
    Utils::LerpRotateDirection(unit, -kRight, 0.5f);
    host.RunFor(0.6);
    EXPECT_NEAR(unit.Forward().x, -1, 1e-5);
}

TEST_F(UtilsTest, FindChildPassesOverWhatLacksTheComponentOrIsSwitchedOff) {
    struct Mark : Component {};
    Object& root = SceneRoot().AddChild("root");
    Object& bare = root.AddChild("x");
    Mark& deep = bare.AddChild("x").Add<Mark>();
    Mark& direct = root.AddChild("x").Add<Mark>();
    // Being switched off excludes neither the root nor what is below it, as the searches that
    // follow show.
    root.SetActive(false);

    EXPECT_EQ(Utils::FindChild<Mark>(&root, "x"), &direct);
    EXPECT_EQ(Utils::FindChild<Mark>(&root, "", true), &deep);
    EXPECT_EQ(Utils::FindChild(&root, "root", true), &root);
    EXPECT_EQ(Utils::FindChild(&root, "X", true), nullptr);
    bare.SetActive(false);
    // Switching off one child hides its whole branch, so the mark inside it is passed over.
    EXPECT_EQ(Utils::FindChild<Mark>(&root, "x", true), &direct);
}

TEST_F(UtilsTest, PoolQueuesAreFirstInFirstOutAndSurviveBeingMadeAgain) {
    Object& a = SceneRoot().AddChild("a");
    Object& b = SceneRoot().AddChild("b");
    const std::map<std::string, Template> samples{{"shot", {}}};
    std::map<std::string, PoolQueue> pools;
    ObjectPoolManager::CreatePoolQueue(pools, samples);
    ObjectPoolManager::ReturnPooledObject(pools.at("shot"), a);
    ObjectPoolManager::ReturnPooledObject(pools.at("shot"), b);
    // Making the queues again must keep the two objects already waiting; the third request finds
    // the queue empty and gives null.
    ObjectPoolManager::CreatePoolQueue(pools, samples);
    for (Object* expected : std::array<Object*, 3>{&a, &b, nullptr}) {
        EXPECT_EQ(ObjectPoolManager::GetPooledObject(pools.at("shot")).Get(), expected);
    }
}

}  // namespace
}  // namespace gridhold
