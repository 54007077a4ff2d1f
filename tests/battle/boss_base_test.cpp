/*
 * Runs a scripted boss through the shared boss code on a quiet stage, and real bosses beside the
 * mission card. The fixture adds its mission rows to the data table, spawns the boss by hand and
 * links it to a string that its turns write to. A test then lets game time pass, wears the boss
 * down or completes lines, and judges by that string, the mission state, hit points and the
 * player's loss. Many waits are sums of the walk, turn, pause and limit lengths, so changing one
 * of these moves what a test sees.
 */
#include "battle/bosses/boss_body.h"
#include "battle/bosses/boss_match_ui.h"
#include "battle/bosses/boss_mission_manager.h"
#include "battle/bosses/boss_mission_panel.h"
#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/units/monster.h"
#include "battle/units/normal_enemy.h"
#include "engine/render/camera.h"
#include "engine/render/data/space.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "foundation/store/data_manager.h"
#include "pilot/battle_setups.h"
#include "pilot/boss_fight.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using BossState = BossEnemy::BossState;

constexpr int kMatch = 1;
constexpr int kSummon = 2;
constexpr int kDragon = 10;
constexpr int kLevel = 50;
constexpr float kTurnSeconds = 0.5f;
constexpr float kPauseSeconds = 0.5f;
constexpr float kLimitSeconds = 8;

// A boss that only writes down what it does: a and b for its normal attacks, P for its power attack.
class ScribeBoss : public BossEnemy {
public:
    // Belongs to the fixture, so the letters can still be read after the boss is gone. It must be
    // set before the first turn, since an attack writes straight through it.
    std::string* record = nullptr;

    void StartMoveBoss() override {
        BossEnemy::StartMoveBoss();
        MoveBossEnemy(-12, 2, BossPatternCoro());
    }

    // Puts up a shield without a mission entry or a wound, so that a test picks the points itself
    // and ends the state with EndMissionState.
    void RaiseShield(int points) {
        BeginMissionState(2);
        bossMissionMgr->SetShieldMode(points, kLimitSeconds);
    }
    using BossEnemy::EndMissionState;

private:
    void LoadPatternData() override {
        BossEnemy::LoadPatternData();
        // Set after the base has loaded its data, so that the loaded values do not replace them.
        // With pAtkCntInv at 3 a power attack follows three normal ones.
        baseBossPatternData.nAtkTimeInv = kPauseSeconds;
        baseBossPatternData.pAtkCntInv = 3;
        shot_ = {.patternID = "shot", .targetType = 10, .damageRate = 1};
        CreateBossProjectileSample(shot_);
    }

    // The letter is written only once the delay is over, so a boss killed 0.25 seconds into a turn
    // of 0.5 leaves none.
    Routine Attack(char letter) {
        return AttackDelayCoro("Projectile", kTurnSeconds, [this, letter] { *record += letter; });
    }
    void SetBossNormalPattern() override {
        AddNormalPatternList(Attack('a'));
        AddNormalPatternList(Attack('b'));
    }
    void SetBossPowerPattern() override { AddPowerPatternList(Attack('P')); }
    void FailBossMissionPattern() override { ProjectileAttackToUser(shot_); }

    ProjectilePattern shot_;
};

class BossBaseTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenQuietStage(Launch(RichAccount()), 1));
        DataTable& table = DataManager::Instance()->dataTable;
        // Mission entries name this row as ordered, without the suffix. In matchType 1 is a row
        // and 2 a column, and isOrder makes the row come first.
        table.baseBossMatchPatternData["ordered-0"] = {.limitTime = kLimitSeconds, .matchType = "1/2", .isOrder = true};
        table.baseBossSummonPatternData["pair-0"] = {.sMonID = "1", .minCount = 1, .maxCount = 2, .summonTime = 0.5f};
        Enemies().curWaveNum = 99;
    }

    void Spawn(std::vector<BaseBossMissionPatternData> missions = {}) {
        const auto build = [](Object& root) { BuildBoss<ScribeBoss>(root, kDragon); };
        boss = Enemies().bossSpawner->AddChild("Boss", build).SetRotation(Euler(0, 180, 0)).Get<ScribeBoss>();
        boss->record = &record;
        boss->SetEnemy(kLevel, kDragon, {});
        boss->type = EnemyType::MiddleBoss;
        boss->baseBossMissionPatternData = std::move(missions);
        Enemies().spawnBossEnemy.emplace_back(boss);
        Enemies().livingEnemyList.emplace_back(boss);
        boss->StartMoveBoss();
    }

    void SpawnIntoMission(int type, const std::string& id) {
        Spawn({{.type = type, .startHp = 70, .id = id}});
        // WearDown takes the share that is left: 60 percent is below the startHp of 70, so the
        // mission is due.
        WearDown(*boss, 0.6f);
        game->Until("the mission", [&] { return Missions().bossMissionState == BossMissionState::Start; });
        game->Wait(0.3);
    }

    // Until its shot has reached the boss.
    void BreakLine(LineDirection direction) {
        CompleteLine(direction, 3);
        game->Wait(2);
    }

    BossMissionManager& Missions() const { return *boss->bossMissionMgr; }
    static EnemyManager& Enemies() { return *EnemyManager::Instance(); }
    static bool BarShows() { return PuzzleUIManager::Instance()->bossHpSlider->IsLive(); }
    static int PlayerLoss() { return PlayerManager::Instance()->userMaxHp - PlayerManager::Instance()->userHp; }

    Handle<ScribeBoss> boss;
    std::string record;
};

TEST_F(BossBaseTest, WalksInWithScaledHitPointsAndTakesAPowerTurnAfterThreeNormalOnes) {
    Spawn();
    const float rowHp = DataManager::Instance()->dataTable.GetMonsterStatusData(kDragon, kLevel, Grade::A)->hp;
    EXPECT_EQ(PuzzleUIManager::Instance()->bossHpSlider->MaxValue(), 5 * rowHp);
    // Two seconds of walking and one of waiting, then a letter every second, as a turn and its
    // pause take 0.5 each. The eighth comes 7.5 seconds in and a ninth would come at 8.5.
    game->Wait(2 + 1 + 8.1);
    EXPECT_FLOAT_EQ(boss->Owner().Position().z, 6);
    EXPECT_THAT(record, testing::AnyOf("abaPbabP", "babPabaP"));
}

TEST_F(BossBaseTest, TheBannerPutsTheDemandedLinesIntoWords) {
    using namespace LineDemand;
    const std::string opening = "The boss is charging up!\nClear ";
    const std::pair<std::vector<int>, std::string> unordered[] = {
        {{Row}, "a row in time!"},
        {{Any, Column, Row}, "a row, a column and any line in time!"},
        {{Column, Any, Column, Any}, "2 columns and any 2 lines in time!"},
    };
    // Without an order, equal demands are counted together and named as rows, columns, then any
    // lines, whatever their place in the list.
    for (const auto& [demands, words] : unordered) EXPECT_EQ(LinesDemandText(demands, false), opening + words);
    EXPECT_EQ(LinesDemandText({Column, Row, Any}, true), opening + "a column, then a row, then any line!");

    SpawnIntoMission(kMatch, "ordered");
    EXPECT_TRUE(game->Reads("Clear a row, then a column!"));
}

TEST_F(BossBaseTest, LinesInTheDemandedOrderClearAMatchMissionWithoutHurtingTheBoss) {
    SpawnIntoMission(kMatch, "ordered");
    const float hp = boss->enemyAtkHandler->MonsterHp();
    EXPECT_FALSE(BarShows());
    // A column while a row is due does not count: the row's mark stays until a row is completed.
    BreakLine(LineDirection::Column);
    EXPECT_TRUE(game->Sees("Mission/demand_row"));
    BreakLine(LineDirection::Row);
    EXPECT_FALSE(game->Sees("Mission/demand_row"));
    EXPECT_TRUE(game->Sees("Mission/demand_column"));
    EXPECT_EQ(record, "");

    BreakLine(LineDirection::Column);
    EXPECT_EQ(boss->bossState, BossState::Idle);
    EXPECT_EQ(boss->enemyAtkHandler->MonsterHp(), hp);
    EXPECT_FALSE(game->Sees("Mission"));
    EXPECT_TRUE(BarShows());
    // Outlasts the time limit, to show that the cleared mission's clock no longer punishes the
    // player.
    game->Wait(kLimitSeconds);
    EXPECT_EQ(PlayerLoss(), 0);
}

TEST_F(BossBaseTest, AFailedMissionIsPunishedOnceAndOneLoopResumes) {
    SpawnIntoMission(kMatch, "ordered");
    // Rules out a critical hit, so that the loss is exactly half of atkDamage, cut to a whole
    // number. A second punishment would double it.
    boss->enemyAtkHandler->atkStatus.critical = -1;
    game->Until("the time to run out", [&] { return boss->bossState == BossState::Idle; });
    // One second of waiting and four turns. A second loop running beside the first would leave
    // more than four letters.
    game->Wait(1 + 4);
    EXPECT_EQ(PlayerLoss(), static_cast<int>(boss->enemyAtkHandler->atkStatus.atkDamage / 2));
    EXPECT_THAT(record, testing::AnyOf("abaP", "babP"));
}

TEST_F(BossBaseTest, AMissionWaitsForTheTurnAndTheNextOneForAnotherHit) {
    Spawn({{.type = kMatch, .startHp = 70, .id = "ordered"}, {.type = kSummon, .startHp = 30, .id = "pair"}});
    game->Wait(2 + 1 + kTurnSeconds / 2);
    // The hit lands a quarter second into the first turn, so the mission stays Ready until that
    // turn has written its letter. With 20 percent left both entries are due, at 70 and at 30, yet
    // only the first starts; the second needs the later hit to 19 percent.
    WearDown(*boss, 0.2f);
    EXPECT_EQ(Missions().bossMissionState, BossMissionState::Ready);
    game->Wait(kTurnSeconds);
    EXPECT_EQ(record.size(), 1U);
    EXPECT_EQ(Missions().bossMissionType, BossMissionType::Match);

    game->Wait(kLimitSeconds + 0.5);
    EXPECT_EQ(boss->bossState, BossState::Idle);
    WearDown(*boss, 0.19f);
    game->Wait(1);
    EXPECT_EQ(Missions().bossMissionType, BossMissionType::Summon);
}

TEST_F(BossBaseTest, ASummonMissionCountsOnlyItsOwnSummonsHoweverTheyLeave) {
    SpawnIntoMission(kSummon, "pair");
    game->Wait(1);
    // Two, and one more for the boss's grade.
    const std::vector<Handle<Object>> summons = Missions().summonEnemyList;
    ASSERT_EQ(summons.size(), 3U);
    std::vector<Handle<Object>> anotherMission;
    Kill(Enemies().SpawnBossMissionEnemy(1, 1, anotherMission));
    Kill(*summons[0]->Get<Enemy>());
    summons[1]->SetPosition({0, 0, -10.2f});
    game->Wait(1.5);
    // One summon was killed and one left from the far end, so 3 - 2 = 1 remains. Had the
    // stranger's death counted too, this would be 0.
    EXPECT_EQ(Missions().maxSummonCount, 1);
    EXPECT_EQ(boss->bossState, BossState::Mission);

    Kill(*summons[2]->Get<Enemy>());
    game->Wait(0.15);
    EXPECT_EQ(boss->bossState, BossState::Idle);
    EXPECT_EQ(Enemies().totalDieEnemyCount, 0);
}

TEST_F(BossBaseTest, EveryShieldShowsItsBarAndEitherBreaksUnderLinesOrHolds) {
    Spawn();
    game->Wait(2);
    // One row breaks a shield of 1 point but not one of 1000000. The two seconds in BreakLine and
    // the eight after it run past the limit, so the second shield ends by holding out.
    for (const auto& [points, outcome] : {std::pair{1, BossMissionState::Clear}, {1000000, BossMissionState::Fail}}) {
        boss->RaiseShield(points);
        const ui::Slider& bar = *Missions().uiCanvas->shieldSlider;
        EXPECT_TRUE(bar.IsLive());
        EXPECT_EQ(bar.NormalizedValue(), 1);
        BreakLine(LineDirection::Row);
        EXPECT_LT(bar.NormalizedValue(), 1);
        game->Wait(kLimitSeconds);
        EXPECT_EQ(Missions().bossMissionState, outcome);
        EXPECT_FALSE(bar.IsLive());
        boss->EndMissionState();
    }
    EXPECT_EQ(boss->enemyAtkHandler->MonsterHp(), boss->mon->monStatData.hp);
}

TEST_F(BossBaseTest, ADeadBossFinishesNeitherItsTurnNorItsMission) {
    Spawn();
    game->Wait(2 + 1 + kTurnSeconds / 2);
    Kill(*boss);
    game->Wait(3);
    EXPECT_FALSE(boss);
    EXPECT_EQ(record, "");

    SpawnIntoMission(kMatch, "ordered");
    // SpawnIntoMission has used 0.3 seconds already, so the boss dies about 0.2 seconds before the
    // limit, and the later wait of three seconds runs past it.
    game->Wait(kLimitSeconds - 0.5);
    Kill(*boss);
    EXPECT_FALSE(game->Sees("Mission"));
    game->Wait(3);
    EXPECT_FALSE(BarShows());
    EXPECT_EQ(PlayerLoss(), 0);

    SpawnIntoMission(kSummon, "pair");
    // One of the three summons is out by now; the other two must not follow their dead boss.
    Kill(*boss);
    game->Wait(1.5);
    int summons = 0;
    for (const Object* spawner : Enemies().enemySpawners) summons += spawner->ChildCount();
    EXPECT_EQ(summons, 1);
}

// Roughly where a model is seen on the canvas: the box of the model at rest, leaning back as it is drawn, through
// its middle from front to back. Its corners would make a hovering boss look far lower than it is.
Box2 SeenBox(const ModelView& view) {
    using namespace render::space;
    constexpr float kLeanLift = 0.1f;
    const Object& object = view.Owner();
    // Read from right to left: the model is scaled, turned as its object is, leaned about the x
    // axis and only then moved. Were the lean applied before the object's own turn, it would turn
    // with the object.
    const glm::mat4 world = Move(object.Position() + kUp * kLeanLift * object.Scale().y) * Turn(kX, view.lean) *
                            glm::mat4_cast(object.Rotation()) * Scale(object.Scale());
    const render::space::Box bounds = view.Bounds();
    // Starts inside out, so that the first point sets both corners.
    Box2 seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const float x : {bounds.low.x, bounds.high.x}) {
        for (const float y : {bounds.low.y, bounds.high.y}) {
            const Vec3 point = Apply(world, {x, y, (bounds.low.z + bounds.high.z) / 2});
            const Vec2 onCanvas = ui::ScreenToCanvas(Vec2(Camera::Main()->WorldToScreenPoint(point)));
            seen = {glm::min(seen.min, onCanvas), glm::max(seen.max, onCanvas)};
        }
    }
    return seen;
}

class MissionCard : public GameTest {};

// The last form of each boss that sets lines; the queen bee comes nearest.
TEST_F(MissionCard, CoversNoBossThatSetsLines) {
    for (const int monIndex : {11, 19, 25, 27, 42, 69, 72}) {
        Launch(RichAccount());
        BossFight fight(*game, monIndex);
        fight.boss->baseBossMissionPatternData = {{.type = kMatch, .startHp = 100, .id = "lines"}};
        game->Wait(4);
        WearDown(*fight.boss, 0.9f);
        const BossMissionManager& missions = *fight.boss->bossMissionMgr;
        ASSERT_TRUE(game->Until("the lines", [&] { return missions.bossMissionState == BossMissionState::Start; }));
        game->Wait(0.5);
        const BossMissionPanel& panel = *missions.uiCanvas;
        const Box2 card = ui::RectOf(*panel.card).CanvasBox();
        const Box2 heading = ui::RectOf(*panel.heading->Owner().Parent()).CanvasBox();
        const Box2 boss = SeenBox(*fight.boss->mon->model);
        EXPECT_FALSE(card.Overlaps(boss)) << monIndex;
        EXPECT_FALSE(heading.Overlaps(boss)) << monIndex;
    }
}

}  // namespace
}  // namespace gridhold
