/*
 * Plays battles in a launched game and checks what the battle and puzzle managers hold afterwards.
 * Open() brings an account into a stage whose own waves stay quiet, so a test either places walls,
 * blocks and enemies by hand or feeds a row of its own to StartWaves(). Time then moves through
 * game->Wait and game->Until, and results are read from the manager singletons that helpers and
 * tests share. Expected times and sums build on the waits and kills before them, so changing one
 * step can shift a later figure.
 */
#include "battle/bosses/boss_enemy.h"
#include "battle/effects/damage_text.h"
#include "battle/effects/destroy_effect.h"
#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/units/friend.h"
#include "battle/units/guided_projectile.h"
#include "battle/units/monster.h"
#include "battle/units/monster_attack_handler.h"
#include "battle/units/normal_enemy.h"
#include "engine/physics/body.h"
#include "engine/render/world_label.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "pilot/battle_setups.h"
#include "puzzle/blocks/block.h"
#include "puzzle/blocks/block_attack_handler.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/supply/shape_block_spawner.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using PuzzleState = PuzzleManager::PuzzleState;
using Difficulty = BossSpawnData::BossDifficulty;

constexpr int kSlime = 1;
constexpr int kRareSlime = 2;
constexpr int kRangedPenguin = 12;
constexpr int kIdleSpider = 26;
// Serves two ways: as hit points that no blow struck at a wall here uses up, and as a blow meant
// to kill at once. A float of this size still resolves steps of 1/16, so even a hit of 1 shows as
// a loss.
constexpr float kPlentyOfHp = 1e6f;

class FightTest : public GameTest {
protected:
    // A first play of stage 1, with its waves held back.
    void Open(const std::vector<int>& allies = {}) {
        PreparedAccount account;
        account.play.maxClearStage = 0;
        account.play.level = 30;
        // The deck has two places, stored as one text joined by "/", so `allies` may hold two ids
        // at most; places without an ally keep kEmptyPlace.
        std::vector<std::string> deck(2, kEmptyPlace);
        for (std::size_t i = 0; i < allies.size(); ++i) deck[i] = account.AddMonster(allies[i]);
        account.monsters.userDeckMonster[0] = deck[0] + "/" + deck[1];
        ASSERT_TRUE(OpenQuietStage(Launch(account), 1));
    }

    // Starts the waves anew from this row.
    void StartWaves(StageData row) {
        // curStageData keeps a bare pointer, so the row has to live in the fixture: a local one
        // would be gone while enemies are still spawned from it. Row, wave number and spawn plan
        // are replaced before StartSpawnEnemy(), so that the new waves begin from them.
        row_ = std::move(row);
        row_.sMonID = std::to_string(kSlime);
        row_.sMonLevel = 1;
        row_.spawnDelay = 0.05f;
        Stage().curStageData = &row_;
        Enemies().curWaveNum = 0;
        Enemies().curEnemySpawnData = SpawnPlanOf(row_);
        Enemies().StartSpawnEnemy();
    }

    // `most` is tested last in the condition, so bosses and enemies that cannot be attacked at the
    // moment do not use up the allowance.
    static void KillWaveEnemies(int most = 1000) {
        // Walks over a copy, because a kill may change livingEnemyList and would then invalidate
        // the loop's iterators.
        for (const Handle<Enemy>& enemy : std::vector(Enemies().livingEnemyList)) {
            if (!enemy->IsBoss() && enemy->CanAttackTarget() && most-- > 0) Kill(*enemy);
        }
    }

    // It neither shoots, dodges nor dies.
    static Block& PutWall(int row, int col) {
        Block& block = PutBlock(row, col, Attribute::Wind);
        block.atkHandler->ResetBlockAttack();
        block.atkStatus.hp = kPlentyOfHp;
        block.atkStatus.avoidance = -1;
        return block;
    }

    // Measures by Time::Now() and notices the condition through game->Until, so callers compare
    // the result with a tolerance.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        game->Until("the awaited moment", condition);
        return Time::Now() - start;
    }

    // `before` is copied when the lambda is made, while the block is held by reference, so the
    // wait ends at the first loss after this call. Two calls in a row therefore measure the gap
    // from one hit to the next.
    double SecondsUntilHit(const Block& block) {
        return SecondsUntil([&, before = block.atkStatus.hp] { return block.atkStatus.hp < before; });
    }

    static EnemyManager& Enemies() { return *EnemyManager::Instance(); }
    static PlayerManager& Player() { return *PlayerManager::Instance(); }
    static PuzzleManager& Stage() { return *PuzzleManager::Instance(); }

private:
    // Stage().curStageData points here once StartWaves() has run.
    StageData row_;
};

TEST_F(FightTest, WavesStopAtTwentyAliveResumeAtFifteenAndTheClearGrantsTheLastKill) {
    Open();
    // Three waves make 30 enemies, 10 to a wave. At 0.05 seconds apart, three seconds would be
    // enough for all of them, so a count of 20 shows the cap at work and not a lack of time.
    StartWaves({.totalWave = 3});
    game->Wait(3);
    EXPECT_EQ(Enemies().curStageInsCount, 20);
    EXPECT_EQ(Enemies().curWaveNum, 3);

    // Four kills leave 16 alive, one above the mark, and nothing new comes. The fifth leaves 15,
    // and five more spawn until 20 are alive again, which makes 25 in all.
    KillWaveEnemies(4);
    game->Wait(0.3);
    EXPECT_EQ(Enemies().curStageInsCount, 20);
    KillWaveEnemies(1);
    game->Wait(0.6);
    EXPECT_EQ(Enemies().curStageInsCount, 25);

    KillWaveEnemies();
    game->Wait(1);
    EXPECT_EQ(Enemies().curStageInsCount, 30);
    EXPECT_EQ(Stage().GameState(), PuzzleState::Start);
    // No time passes between these kills and the two checks, so the experience of the last enemy
    // has to be in the account by the moment the stage turns to Clear.
    KillWaveEnemies();
    EXPECT_EQ(Stage().GameState(), PuzzleState::Clear);
    EXPECT_EQ(DataManager::Instance()->myPlayData.levelExp, 30 * 10);
    game->Wait(1.2);
    EXPECT_THAT(Enemies().livingEnemyList, testing::IsEmpty());
}

TEST_F(FightTest, AMiddleBossHoldsTheWavesUpAndTheFinalBossComesAfterAWarning) {
    Open({kSlime});
    StageData row{.totalWave = 2, .bossID = "26", .bossDiffLevel = "1", .bossLevel = "1", .mBossID = "27"};
    // The middle boss comes with wave 1, so it shares the field with the first ten enemies.
    row.mBossDiffLevel = row.mBossLevel = row.mBossSpawnWave = "1";
    StartWaves(row);
    game->Wait(3);
    const Object& ally = Player().friendList[0]->Owner();
    ASSERT_EQ(Enemies().spawnBossEnemy.size(), 1U);
    EXPECT_EQ(Enemies().curStageInsCount, 10);
    EXPECT_EQ(Stage().GameState(), PuzzleState::Start);
    // With the ten gone only the boss is left, and the ally still stands aside at x -5.3; it
    // returns to -1.8 once the boss is dead.
    KillWaveEnemies();
    game->Wait(1);
    EXPECT_FLOAT_EQ(ally.Position().x, -5.3f);

    Kill(*Enemies().spawnBossEnemy[0]);
    game->Until("the second wave", [] { return Enemies().curStageInsCount == 20; });
    EXPECT_NEAR(ally.Position().x, -1.8, 0.1);
    KillWaveEnemies();
    // The final boss is in the list while the warning still shows. The state is something other
    // than Start for those two seconds, which is what the timing below relies on.
    ASSERT_EQ(Enemies().spawnBossEnemy.size(), 1U);
    EXPECT_TRUE(game->Sees("BossWarning"));
    EXPECT_NEAR(SecondsUntil([] { return Stage().GameState() == PuzzleState::Start; }), 2, 0.05);
    EXPECT_FALSE(game->Sees("BossWarning"));

    Kill(*Enemies().spawnBossEnemy[0]);
    EXPECT_EQ(Stage().GameState(), PuzzleState::Clear);
    // Twenty wave enemies give 10 each and the two bosses 50 together, 250 in all.
    EXPECT_EQ(DataManager::Instance()->myPlayData.levelExp, 20 * 10 + 30 + 20);
}

TEST_F(FightTest, TheResultWaitsForWhoOutlivesTheFinalBossAndShowsOnlyWhatWasGranted) {
    Open();
    NormalEnemy& straggler = PutEnemy(kSlime, 1, 0, 10);
    // Killing this boss clears the stage although the straggler still stands; the result panel
    // alone is held back until the field is empty.
    Kill(*Enemies().SpawnNewBossEnemy(kIdleSpider, 1, Difficulty::Easy, true));
    game->Wait(4);
    EXPECT_EQ(Stage().GameState(), PuzzleState::Clear);
    EXPECT_FALSE(game->Sees("ResultPanel"));

    Kill(straggler);
    game->Until("ResultPanel/Lobby");
    EXPECT_TRUE(game->Reads(fmt::format("+{} EXP", DataManager::Instance()->myPlayData.levelExp)));
}

TEST_F(FightTest, AnEnemyStopsToStrikeWalksOnAndComesOutOfThePoolAsNew) {
    Open();
    NormalEnemy* firstLife = nullptr;
    // The second round must get the same object back from the pool and pass the same checks, so
    // hit points, attack state or speed left over from the first life would show up here.
    for (int life = 0; life < 2; ++life) {
        Block& block = PutWall(0, 0);
        NormalEnemy& enemy = PutEnemy(kSlime, 3, -3.5f, 2.5f);
        const EnemyAttackHandler& handler = *enemy.enemyAtkHandler;
        if (firstLife) {
            EXPECT_EQ(&enemy, firstLife);
        }
        firstLife = &enemy;
        EXPECT_EQ(handler.MonsterHp(), enemy.mon->monStatData.hp);

        game->Until("the enemy to stop", [&] { return handler.isAttack; });
        EXPECT_EQ(enemy.rigid->velocity, Vec3{0});
        // The first blow lands at 0.7 of the animation time after the stop. The next is timed from
        // that blow, so the 0.7 cancels out and one whole animation plus the attack delay remains.
        EXPECT_NEAR(SecondsUntilHit(block), handler.atkAnimDelayTime * 0.7, 0.04);
        ASSERT_GT(handler.atkStatus.AttackDelay(), 0.5f);
        EXPECT_NEAR(SecondsUntilHit(block), handler.atkAnimDelayTime + handler.atkStatus.AttackDelay(), 0.05);

        block.DestroyBlock();
        game->Until("the enemy to walk on", [&] { return !handler.isAttack; });
        EXPECT_EQ(enemy.rigid->velocity, Vec3(0, 0, -1.5f * handler.atkStatus.moveSpeed));
        Kill(enemy);
        // Gives the dead enemy time to get back into the pool; without it the next PutEnemy could
        // not return the same object.
        game->Wait(1.5);
    }
}

TEST_F(FightTest, AKillPaysOnceAndAnEnemyInThePoolIsNobodysTarget) {
    Open();
    NormalEnemy& enemy = PutEnemy(kRareSlime, 7, 0, 9);
    // Taken while the enemy lives. The pooled object continues to exist, so the handle has to turn
    // empty through the death itself and not through destruction.
    const Handle<IDamage> target = TargetOf(enemy);
    Kill(enemy);
    // One blow hits the enemy while it is dying and another, after the wait, when it lies in the
    // pool. Neither may add to the count, the experience or the gold.
    enemy.OnDamaged(kPlentyOfHp, Attribute::Ground, false);
    game->Wait(1.2);
    EXPECT_FALSE(target);
    EXPECT_FALSE(enemy.CanAttackTarget());
    enemy.OnDamaged(kPlentyOfHp, Attribute::Ground, false);

    EXPECT_EQ(Enemies().totalDieEnemyCount, 1);
    EXPECT_EQ(Stage().earnExp, 10 * 7 * 2);
    const int gold = GameManager::UserGold();
    EXPECT_THAT(gold, testing::AllOf(testing::Ge(7), testing::Le(21)));
    const ui::Text& counter = *PuzzleUIManager::Instance()->userGoldTMP;
    // The counter reaches the full sum four seconds after the kill, and 1.2 of them have already
    // passed.
    EXPECT_NEAR(SecondsUntil([&] { return counter.GetText() == std::to_string(gold); }), 4 - 1.2, 0.1);

    // An enemy summoned by a boss pays nothing and is not counted, so the three figures stay as
    // they were.
    Kill(Enemies().SpawnBossSummonEnemy(kRareSlime, 7, 2));
    EXPECT_EQ(Enemies().totalDieEnemyCount, 1);
    EXPECT_EQ(Stage().earnExp, 10 * 7 * 2);
    EXPECT_EQ(GameManager::UserGold(), gold);
}

TEST_F(FightTest, TheEndLineCostsHalfTheAttackAndCountsOnlyTheWavesEnemies) {
    Open();
    NormalEnemy& summon = Enemies().SpawnBossSummonEnemy(kSlime, 1, 2);
    // Both enemies start just short of the line. Half of 25 is 12.5, which costs 12 hit points, so
    // the pair costs 24; a critical of -1 rules out a lucky roll that would change the sum.
    for (NormalEnemy* enemy : {&summon, &PutEnemy(kSlime, 1, 0, 0)}) {
        enemy->Owner().SetPosition({3.5f, 0, -9.9f});
        enemy->enemyAtkHandler->atkStatus.atkDamage = 25;
        enemy->enemyAtkHandler->atkStatus.critical = -1;
    }
    game->Wait(1);
    EXPECT_EQ(Player().userMaxHp - Player().userHp, 2 * 12);
    EXPECT_EQ(Enemies().totalDieEnemyCount, 1);
    EXPECT_THAT(Enemies().livingEnemyList, testing::IsEmpty());
    EXPECT_EQ(Stage().earnExp, 0);

    // Five hit points are fewer than the 12 that a crossing costs, so a single enemy ends the
    // game.
    Player().userHp = 5;
    PutEnemy(kSlime, 1, 3.5f, -9.9f).enemyAtkHandler->atkStatus.atkDamage = 25;
    game->Wait(1);
    EXPECT_EQ(Stage().GameState(), PuzzleState::Over);
}

TEST_F(FightTest, EnemiesBreakASlotPieceByPiece) {
    Open();
    const ShapeBlockSpawner& slot = *BlockSpawnManager::Instance()->blockSpawnerList[0];
    DefenceAttackStatus& attacker = PutEnemy(kSlime, 1, -3.5f, -6).enemyAtkHandler->atkStatus;
    // Three blows are needed: 0.34, 0.68 and then 1.02 of the slot's hit points. They shed 20, 20
    // and 10 pieces, and the pieces of one blow must be gone before those of the next are counted.
    attacker.atkDamage = 0.34f * static_cast<float>(slot.hp);
    attacker.critical = -1;
    for (const std::size_t falling : {20U, 20U, 10U}) {
        game->Until("pieces to fall", [&] { return slot.spawnerDestroy->destroyPieceList.size() == falling; });
        game->Wait(1.1);
        EXPECT_THAT(slot.spawnerDestroy->destroyPieceList, testing::IsEmpty());
    }
    EXPECT_EQ(Player().userMaxHp - Player().userHp, Player().userMaxHp / 4);
}

TEST_F(FightTest, AShotPassesOthersReachesItsTargetAndIsRecalledWithItsShooter) {
    Open();
    const Block& target = PutWall(1, 0);
    NormalEnemy& enemy = PutEnemy(kRangedPenguin, 1, -3.5f, 2.5f);
    game->Until("the enemy to stop", [&] { return enemy.enemyAtkHandler->isAttack; });
    // Put down after the enemy has stopped for the wall behind it; set earlier, this nearer wall
    // could become the target itself.
    const Block& between = PutWall(0, 0);
    SecondsUntilHit(target);
    EXPECT_EQ(between.atkStatus.hp, kPlentyOfHp);

    const GuidedProjectile& shot = *enemy.Owner().GetInChildren<GuidedProjectile>();
    // Waits until the projectile is in flight, since resetting the enemy before that would not
    // show that a moving shot is called back.
    game->Until("the next shot", [&] { return shot.isMove; });
    enemy.ResetEnemy();
    EXPECT_FALSE(shot.Owner().IsActiveSelf());
    EXPECT_THAT(enemy.enemyAtkHandler->attackTargetList, testing::IsEmpty());
}

TEST_F(FightTest, NumbersShowTheLossAndCriticalOnesAreLargerAndHigher) {
    Open();
    // Well below the top bar.
    NormalEnemy& enemy = Enemies().SpawnBossSummonEnemy(kSlime, 200, 6);
    // With this defence a hit of 100 comes to 50. Ground damage then shows as 75, half as much
    // again, and Fire damage as 25, half of it.
    enemy.enemyAtkHandler->atkStatus.defAverage = 0.5f;
    enemy.OnDamaged(100, Attribute::Ground, false);
    const std::vector<DamageText*>& numbers = enemy.mon->dmgTextCtr->damageTextPool;
    const WorldText& label = *numbers.at(0)->damageTMP;
    // Copied, because the critical number reuses the same pooled label and overwrites its size.
    // The wait of 0.6 seconds lets the first number finish; otherwise the pool would grow to two.
    const float plainSize = label.size;
    EXPECT_EQ(label.text, "75");
    game->Wait(0.6);

    enemy.OnDamaged(100, Attribute::Fire, true);
    game->Wait(0.6);
    EXPECT_EQ(numbers.size(), 1U);
    EXPECT_EQ(label.text, "25");
    EXPECT_EQ(label.size, 2 * plainSize);
    EXPECT_FLOAT_EQ(label.offset.y, 100);
    EXPECT_FALSE(label.IsLive());
}

// As when the first row of the lesson breaks under its eight practice monsters.
TEST_F(FightTest, NumbersAlongTheFarEndStayApartAndBelowTheTopBar) {
    Open();
    std::vector<NormalEnemy*> row;
    for (int lane = 0; lane < kBoardSide; ++lane) {
        NormalEnemy& enemy = Enemies().SpawnChoiceEnemy(kSlime, 200, lane, 0);
        enemy.enemyAtkHandler->atkStatus.avoidance = -1;
        row.push_back(&enemy);
    }
    game->Frame();
    for (NormalEnemy* enemy : row) enemy->OnDamaged(478, Attribute::Ground, false);
    // Struck again while its first number is still showing, so the critical one takes a second
    // place in the pool, read below with at(1).
    row.front()->OnDamaged(478, Attribute::Ground, true);

    std::vector<Box2> plain;
    for (const NormalEnemy* enemy : row) plain.push_back(enemy->mon->dmgTextCtr->damageTextPool.at(0)->Room());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_LE(plain[i].max.y, PuzzleUIManager::FieldTop()) << "lane " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(plain[i].Overlaps(plain[j])) << "lanes " << j << ", " << i;
    }
    EXPECT_LE(row.front()->mon->dmgTextCtr->damageTextPool.at(1)->Room().max.y, PuzzleUIManager::FieldTop());
}

TEST_F(FightTest, PracticeMonstersAreOfNoWaveAndLeaveWhenTheWavesBegin) {
    Open();
    Kill(Enemies().SpawnChoiceEnemy(kSlime, 1, 0, -3));
    const NormalEnemy& survivor = Enemies().SpawnChoiceEnemy(kSlime, 1, 1, -3);
    game->Wait(0.3);
    // Lane 1 lies one unit to the right of lane 0 at x -3.5. The place is unchanged after 0.3
    // seconds, so practice monsters do not walk.
    EXPECT_EQ(survivor.Owner().Position(), Vec3(-2.5f, 0, 7.5f));
    Enemies().StartSpawnEnemy();
    game->Wait(0.8);
    EXPECT_THAT(Enemies().livingEnemyList, testing::IsEmpty());
    EXPECT_EQ(Enemies().livingEnemyCount, 0);
    EXPECT_EQ(Enemies().totalDieEnemyCount, 0);
}

TEST_F(FightTest, AlliesMeetBothNeighbouringLanesAndStayOutOnceDead) {
    Open({kSlime, kRangedPenguin});
    NormalEnemy& left = PutEnemy(kSlime, 1, -2.5f, 4.5f);
    NormalEnemy& right = PutEnemy(kSlime, 1, 1.5f, 6);
    const auto isHurt = [](const Enemy& enemy) {
        return enemy.enemyAtkHandler->MonsterHp() < enemy.mon->monStatData.hp;
    };
    game->Until("both allies to strike", [&] { return isHurt(left) && isHurt(right); });

    Friend& ally = *Player().friendList[0];
    // One blow is now enough to fell the ally. That the enemy then walks on shows it has let go of
    // a target that is no longer on the field.
    left.enemyAtkHandler->atkStatus.atkDamage = kPlentyOfHp;
    game->Until("the ally to fall", [&] { return !ally.Owner().IsActive(); });
    game->Until("the enemy to walk on", [&] { return left.rigid->velocity.z < 0; });
}

TEST_F(FightTest, AlliesStayAsideAndOutOfReachWhileAnyBossIsOnTheField) {
    Open({kSlime});
    Friend& ally = *Player().friendList[0];
    // Harmless, so that the enemy is still alive to be checked after the bosses have come.
    ally.friendAttackHandler->atkStatus.atkDamage = 0;
    const NormalEnemy& enemy = PutEnemy(kRangedPenguin, 1, -1.5f, 5);
    game->Until("the enemy to aim at the ally", [&] { return enemy.enemyAtkHandler->isAttack; });

    Enemies().curWaveNum = Stage().curStageData->totalWave;
    BossEnemy& first = *Enemies().SpawnNewBossEnemy(kIdleSpider, 1, Difficulty::Easy, false);
    BossEnemy& second = *Enemies().SpawnNewBossEnemy(kIdleSpider, 1, Difficulty::Easy, false);
    // With one of two bosses dead the ally must stay aside; it may come back when the last one
    // falls.
    Kill(first);
    game->Wait(4);
    EXPECT_FLOAT_EQ(ally.Owner().Position().x, -5.3f);
    EXPECT_FALSE(enemy.enemyAtkHandler->isAttack);

    Kill(second);
    game->Wait(4);
    EXPECT_FLOAT_EQ(ally.Owner().Position().x, -1.8f);
    EXPECT_TRUE(ally.CanAttackTarget());
}

TEST_F(FightTest, OnceThePoolsAreWarmAShotCreatesNothing) {
    Open({kRangedPenguin});
    PutWall(0, 0);
    // Damage of 1 on all sides keeps everyone alive through both bouts, about 40 seconds, so shots
    // continue to fly to the end.
    PutBlock(3, 0, Attribute::Fire).atkStatus.atkDamage = 1;
    Player().friendList[0]->friendAttackHandler->atkStatus.atkDamage = 1;
    for (const float x : {-3.5f, -1.5f}) PutEnemy(kRangedPenguin, 100, x, 4).enemyAtkHandler->atkStatus.atkDamage = 1;
    const auto fight = [this](int linesAtOnce) {
        for (int round = 0; round < 5; ++round) {
            for (int line = 1; line <= linesAtOnce; ++line) CompleteLine(LineDirection::Row, kBoardSide - line);
            game->Wait(4);
        }
    };
    // Busier than what follows, so that no chance overlap of effects needs one more than the pools hold.
    fight(2);
    const std::size_t made = World::Get().ObjectsEverMade();
    const float allyHp = Player().friendList[0]->friendAttackHandler->MonsterHp();
    fight(1);
    // Proves that shots did land in the second bout; without it, an unchanged object count could
    // simply mean that nobody fired.
    EXPECT_LT(Player().friendList[0]->friendAttackHandler->MonsterHp(), allyHp);
    EXPECT_EQ(World::Get().ObjectsEverMade(), made);
}

}  // namespace
}  // namespace gridhold
