// The nine bosses in the real stage scene: every attack that each one makes, and what it does to the board.
#include <fmt/ranges.h>

#include <map>

#include "battle/bosses/attacks/damage_over_time.h"
#include "battle/bosses/attacks/enemy_melee_atk_handler.h"
#include "battle/bosses/attacks/monster_projectile.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/attacks/wind_attack.h"
#include "battle/bosses/boss_mission_manager.h"
#include "battle/effects/effect_manager.h"
#include "battle/player_manager.h"
#include "battle/units/buff_handler.h"
#include "battle/units/monster.h"
#include "engine/ui/controls.h"
#include "foundation/data/content.h"
#include "pilot/battle_setups.h"
#include "pilot/boss_fight.h"
#include "pilot/stage/stage_accounts.h"
#include "pilot/stage/stage_player.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/supply/shape_block_spawner.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using Difficulty = BossFight::Difficulty;
using testing::IsEmpty;
using Cells = std::set<std::pair<int, int>>;

// Also the mark against which harm is measured: a tough block with less than this has been hit. A
// float near a million still holds steps of 0.0625, so losses such as 50 or 100 come out exact.
constexpr float kToughHp = 1e6f;

const std::vector<BoardCell*>& Grid() { return GamePlay::Instance()->boardGrid; }
BoardCell& Cell(int row, int col) { return *GamePlay::Instance()->CellAt(row, col); }

// Takes a lambda or a pointer to a member of BoardCell, function or field alike, since
// std::function can call each of them with a cell. The set is sorted by row and then column, which
// the set algorithms and the search for a first seed rely on.
Cells CellsWhere(const std::function<bool(const BoardCell&)>& holds) {
    Cells cells;
    for (const BoardCell* cell : Grid()) {
        if (holds(*cell)) cells.emplace(cell->rowID, cell->colID);
    }
    return cells;
}

Cells Placed() { return CellsWhere(&BoardCell::IsPlaced); }
// Means something only after LayTough, because a block with ordinary hit points would count as
// hurt from the start. A block that has left the board is not hurt here; Turn::emptied catches
// that.
Cells Hurt() {
    return CellsWhere(
        [](const BoardCell& cell) { return cell.IsPlaced() && cell.placeBlock->atkStatus.hp < kToughHp; });
}

// Blocks that outlive any attack and dodge none.
void LayTough(const std::vector<std::string_view>& rows) {
    BossFight::Lay(rows);
    // Goes over the whole board and not just the new rows, so blocks that were already lying there
    // become tough and whole again too.
    for (const BoardCell* cell : Grid()) {
        if (!cell->IsPlaced()) continue;
        cell->placeBlock->atkStatus.hp = kToughHp;
        cell->placeBlock->atkStatus.avoidance = -1;
        // Keeps the block's defence out of the sum: a shot of 100 then costs it exactly 100, as
        // the hazard tests reckon.
        cell->placeBlock->atkStatus.defAverage = 1;
    }
}

// Of the wind attribute, which the phantom steals. No push can complete a line, and every shape has room.
void LayCrowdedBoard() { LayTough({"222222..", "..222222", "222222..", "..222222", "222222..", "...22222"}); }

class BossesTest : public GameTest {
protected:
    BossFight& Fight(int monIndex, Difficulty difficulty = Difficulty::Hard) {
        // The old fight has to end before Launch starts another game; emplace alone would destroy
        // it only after its arguments, and so the launch, were done. References from an earlier
        // call are dead from here on.
        fight_.reset();
        return fight_.emplace(Launch(RichAccount()), monIndex, difficulty);
    }

    std::optional<BossFight> fight_;
};

// ---- Every attack of the bosses that take turns

// A shot that the boss moves, and that meets nothing, would stay in the air for ever.
bool AShotHangs(const Object& object) {
    const auto* shot = object.Get<MonsterProjectile>();
    return (shot && shot->isMove) ||
           std::ranges::any_of(object.Children(), [](const auto& child) { return AShotHangs(*child); });
}

// What one turn did, from its start to that of the next.
struct Turn {
    Signs signs;
    Cells marked;
    Cells hurt;
    Cells emptied;
};

enum class Effect { HurtsBlocks, RemovesBlocks, Summons, FillsCells };

struct Attack {
    std::string name;
    Signs signs;  // a turn is the first attack of its list whose signs it shows
    Effect effect = Effect::HurtsBlocks;
    bool staysInsideItsWarning = false;
};

class TurnsTest : public BossesTest {
protected:
    // Far enough apart for each turn's shots, burns and fuses to be over before the next.
    static constexpr float kPause = 7.5f;

    // Needs a board laid before the turn begins, since what counts as emptied is measured against
    // the blocks placed at the call. It watches through the turn and the pause after it, because
    // shots, burns and fuses go on working when the boss itself has finished.
    Turn WatchTurn() {
        BossEnemy& boss = *fight_->boss;
        const Cells before = Placed();
        game->Until("a turn", [&] { return boss.isPattern; });
        Turn turn;
        const auto watch = [&] {
            // Looks at every fourth frame only. Each look adds to the sets and takes nothing away,
            // so a mark that has since gone out, or a cell that was emptied and filled again,
            // still belongs to the turn.
            if (Time::Frame() % 4 != 0) return;
            turn.signs.merge(fight_->Look());
            turn.marked.merge(CellsWhere([&](const BoardCell& cell) { return boss.telegraph->IsMarked(cell); }));
            turn.hurt.merge(Hurt());
            if (!CellsWhere(&BoardCell::isObstacle).empty()) turn.signs.insert("obstacle");
            std::ranges::set_difference(before, Placed(), std::inserter(turn.emptied, turn.emptied.end()));
        };
        // The comma runs watch on each check and then hands the second part to Until as the
        // condition.
        game->Until("the turn's end", [&] { return watch(), !boss.isPattern; });
        BossFight::KillSummons();
        // Stops 0.2 seconds short of the pause, after 7.3 of 7.5 seconds, so that the caller can
        // lay a new board before the next turn and WatchTurn can see that turn begin.
        const double end = Time::Now() + kPause - 0.2;
        game->Until("the pause", [&] { return watch(), Time::Now() > end; });
        return turn;
    }

    static bool Has(const Turn& turn, Effect effect) {
        switch (effect) {
            case Effect::HurtsBlocks: return !turn.hurt.empty();
            case Effect::RemovesBlocks: return !turn.emptied.empty();
            case Effect::Summons: return turn.signs.contains("summons");
            case Effect::FillsCells: return turn.signs.contains("obstacle");
        }
        return false;
    }

    // The boss makes these attacks and no other, and each has its effect.
    void ExpectAttacks(int monIndex, Difficulty difficulty, const std::vector<Attack>& attacks) {
        SCOPED_TRACE(fmt::format("boss {}", monIndex));
        BossEnemy& boss = *Fight(monIndex, difficulty).boss;
        boss.baseBossPatternData.nAtkTimeInv = kPause;
        // A power attack after every normal one, so that both kinds turn up often within the few
        // turns allowed.
        boss.baseBossPatternData.pAtkCntInv = 1;
        game->Until("the entrance's end", [&] { return !boss.isPattern; });

        // An attack leaves this map the first time it is seen to have its effect; whatever is left
        // after the last turn is reported as a failure.
        std::map<std::string, Attack> awaited;
        for (const Attack& attack : attacks) awaited.emplace(attack.name, attack);
        constexpr int kLeastTurns = 4;
        constexpr int kMostTurns = 40;
        // At least four turns are played even if each attack has been seen, which gives one that
        // is not in the list a chance to show itself. Attacks are drawn by the boss and not by the
        // test, so up to forty turns are allowed for the rest. A fault in the game ends the loop
        // early.
        for (int i = 0; i < kMostTurns && (i < kLeastTurns || !awaited.empty()) && game->Faults().empty(); ++i) {
            // Clears the board before it is laid again, so that a hurt or missing block is always
            // the work of the turn being watched.
            for (BoardCell* cell : Grid()) {
                if (cell->IsPlaced()) cell->placeBlock->ReturnBlock();
            }
            LayCrowdedBoard();
            const Turn turn = WatchTurn();
            // Takes the first attack whose signs are all among those seen; further signs do no
            // harm. An attack whose signs contain another's must therefore stand before it in the
            // list.
            const auto attack = std::ranges::find_if(
                attacks, [&](const Attack& each) { return std::ranges::includes(turn.signs, each.signs); });
            ASSERT_NE(attack, attacks.end()) << fmt::format("an unknown attack: {}", turn.signs);
            if (Has(turn, attack->effect)) awaited.erase(attack->name);
            // Summons need no warning on the cells. For the other effects a mark is asked for only
            // when the effect took place, as an attack may also miss every block.
            if (attack->effect != Effect::Summons && Has(turn, attack->effect)) {
                EXPECT_FALSE(turn.marked.empty()) << attack->name << " came unannounced";
            }
            if (attack->staysInsideItsWarning) {
                EXPECT_THAT(attack->effect == Effect::HurtsBlocks ? turn.hurt : turn.emptied,
                            testing::IsSubsetOf(turn.marked))
                    << attack->name;
            }
            EXPECT_FALSE(AShotHangs(SceneRoot())) << attack->name;
            // Attacks that move or turn the boss must bring it back to the middle, facing the
            // board, or the next turn would start from the wrong place.
            EXPECT_NEAR(boss.Owner().Position().x, 0, 0.01f) << attack->name;
            EXPECT_NEAR(boss.Owner().Forward().z, -1, 0.001f) << attack->name;
        }
        for (const auto& [name, attack] : awaited) ADD_FAILURE() << name << " never had its effect";
    }
};

TEST_F(TurnsTest, TheBatSweepsOnlyInItsLastFormButAlsoAtEasy) {
    std::vector<Attack> attacks{{"aimed", {"water_drop"}}, {"scatter", {"sonar"}}, {"storm", {"storm_orb"}}};
    // With no sweep in the list, a sweep by boss 41 would fail as an unknown attack. The second
    // run, with the longer list, fails if boss 42 does not sweep.
    ExpectAttacks(41, Difficulty::Hard, attacks);
    attacks.push_back({"sweep", {"bat_whirl"}});
    ExpectAttacks(42, Difficulty::Easy, attacks);
}

TEST_F(TurnsTest, TheDragonBreathesAtRandomOnlyInItsLastFormAboveEasy) {
    std::vector<Attack> attacks{
        {"aimed", {"fireball"}}, {"lob", {"magma_bomb"}}, {"breath", {"fire_breath"}, Effect::HurtsBlocks, true}};
    ExpectAttacks(10, Difficulty::Hard, attacks);
    // Goes in front because its signs include the plain breath's: behind it, a turn that shows
    // fire_breath and turned would already have been taken for a plain breath.
    attacks.insert(attacks.begin(), {"random breath", {"fire_breath", "turned"}, Effect::HurtsBlocks, true});
    ExpectAttacks(11, Difficulty::Normal, attacks);
}

TEST_F(TurnsTest, TheSnakeGainsABreathWithEachForm) {
    std::vector<Attack> attacks{
        {"aimed", {"fireball"}}, {"scatter", {"magma_bomb"}}, {"fangs", {"fire_fang"}, Effect::HurtsBlocks, true}};
    ExpectAttacks(17, Difficulty::Hard, attacks);
    attacks.push_back({"triple breath", {"fire_breath", "Skill1"}, Effect::HurtsBlocks, true});
    attacks.push_back({"swing", {"fire_breath", "Skill2"}});
    ExpectAttacks(19, Difficulty::Easy, attacks);
}

TEST_F(TurnsTest, TheHermitKingRaisesTornadoesOnlyAboveEasy) {
    std::vector<Attack> attacks{{"aimed", {"pearl"}}, {"scatter", {"bubble_shot"}}, {"spin", {"conch"}}};
    ExpectAttacks(45, Difficulty::Easy, attacks);
    attacks.push_back({"tornado", {"water_tornado"}, Effect::RemovesBlocks, true});
    ExpectAttacks(45, Difficulty::Normal, attacks);
}

TEST_F(TurnsTest, ThePhantomStealsAndThrowsOnlyInItsLaterForms) {
    std::vector<Attack> attacks{{"volley", {"wisp"}}, {"souls", {"soul_meteor"}}};
    ExpectAttacks(23, Difficulty::Hard, attacks);
    attacks.push_back({"throw", {"thrown_block"}});
    attacks.push_back({"take", {"Casting"}, Effect::RemovesBlocks, true});
    ExpectAttacks(24, Difficulty::Easy, attacks);
}

TEST_F(TurnsTest, OnlyTheQueenBeeSlashes) {
    std::vector<Attack> attacks{{"volley", {"spark_shot"}},
                                {"swarm", {"Summon"}, Effect::Summons},
                                {"stinger", {"great_stinger", "aside"}, Effect::HurtsBlocks, true},
                                {"random stingers", {"great_stinger"}, Effect::HurtsBlocks, true}};
    ExpectAttacks(71, Difficulty::Hard, attacks);
    attacks.push_back({"slash", {"bee_slash", "Skill1"}, Effect::HurtsBlocks, true});
    attacks.push_back({"double slash", {"bee_slash", "Skill2"}, Effect::HurtsBlocks, true});
    ExpectAttacks(72, Difficulty::Normal, attacks);
}

TEST_F(TurnsTest, TheSunflowerRainsAndBlowsOnlyAboveEasy) {
    std::vector<Attack> attacks{{"aimed", {"petal_dart"}},
                                {"scatter", {"razor_leaf"}},
                                {"seeds", {"Summon", "seed_bomb"}, Effect::FillsCells, true},
                                {"seedlings", {"Summon"}, Effect::Summons}};
    ExpectAttacks(69, Difficulty::Easy, attacks);
    // Both seed attacks show seed_bomb, so the other sign tells them apart: with Summon the seeds
    // fill cells, with Casting they hurt blocks.
    attacks.push_back({"rain", {"Casting", "seed_bomb"}});
    attacks.push_back({"wind", {"gust"}, Effect::RemovesBlocks, true});
    ExpectAttacks(69, Difficulty::Normal, attacks);
}

TEST_F(BossesTest, TheHermitKingShieldsAfterTenNormalTurnsAndGainsOnlyIfTheShieldHolds) {
    BossFight& fight = Fight(43);
    BossEnemy& hermit = *fight.boss;
    // A reference that follows the boss, unlike the copy called before, which keeps the values
    // from when it was worn down to half. Starting from half leaves room for the hit points to
    // rise.
    const DefenceAttackStatus& status = hermit.enemyAtkHandler->atkStatus;
    WearDown(hermit, 0.5f);
    const DefenceAttackStatus before = status;

    for (int turn = 0; turn < 10; ++turn) {
        fight.Until({"Projectile"});
        ASSERT_EQ(status.hp, before.hp) << "a shield came early";
    }
    game->Until(
        "the shield", [&] { return fight.Shows({"Hide"}); }, 4);
    // Takes off exactly what the shield has left, as if a line had hit it, so this first shield
    // breaks and must bring no gain. The next one is left alone until it has run its time.
    hermit.bossMissionMgr->matchEvent.Emit(hermit.bossMissionMgr->shieldLeft);
    game->Wait(0.3);
    EXPECT_EQ(hermit.bossState, BossEnemy::BossState::Idle);
    EXPECT_EQ(status.hp, before.hp);
    EXPECT_EQ(status.def, before.def);

    fight.Until({"hermit_heal"});
    EXPECT_EQ(hermit.bossState, BossEnemy::BossState::Idle);
    EXPECT_GT(status.hp, before.hp);
    EXPECT_EQ(PuzzleUIManager::Instance()->bossHpSlider->Value(), status.hp);
    // A smaller defAverage lets less of a hit through, so a fall here is a gain in defence.
    EXPECT_LT(status.defAverage, before.defAverage);
}

// ---- The two that take no turns

TEST_F(BossesTest, TheWolfRoamsInBoundsThenHuntsThundersSmashesAndCallsItsPack) {
    BossFight& fight = Fight(22);
    const Object& wolf = fight.boss->Owner();
    game->Wait(3);
    // Checked after every frame from now on, through all the hunts below, for as long as the wolf
    // lives. An ASSERT in here leaves only the lambda and not the test.
    game->afterFrame.Connect(wolf, [&] {
        ASSERT_LT(std::abs(wolf.Position().x), 5);
        ASSERT_GT(wolf.Position().z, -8);
    });
    game->Until("the wolf on the board", [&] { return wolf.Position().z < -1; });

    // One lone block after another is found, run down and bitten; the second hunt opens with thunder.
    for (const char* sign : {"wolf_bite", "wolf_thunder", "wolf_bite", "wolf_thunder"}) {
        LayTough({"........", "........", "...2...."});
        fight.Until({sign});
        game->Wait(0.15);
        ASSERT_EQ(Hurt(), (Cells{{2, 3}})) << sign;
        // Removes the bitten block, so that the next round's prey is a whole one and the harm seen
        // then comes from that round alone.
        Cell(2, 3).placeBlock->DestroyBlock();
        game->Wait(1.5);
    }

    LayTough({"........", "........", "..222..."});
    // The handle is good for this life of the block only: it turns empty once the block is back in
    // its pool, even though the object may be used again.
    const Handle<Block> prey = ForThisLife(*Cell(2, 3).placeBlock);
    fight.Until({"Skill2"});
    fight.Until({"wolf_thunder"});
    EXPECT_FALSE(Cell(2, 3).IsPlaced());
    game->Wait(2);
    EXPECT_FALSE(prey) << "a smashed block goes back to its pool";

    // With one hit point each, the blocks die at the next bite. The wait below lays a new one
    // whenever the board is empty, so the wolf has prey until it calls its pack.
    for (BoardCell* cell : Grid()) {
        if (cell->IsPlaced()) cell->placeBlock->atkStatus.hp = 1;
    }
    game->Until(
        "the pack",
        [&] {
            if (Placed().empty()) BossFight::Lay({"...2...."});
            return fight.Shows({"Summon", "summons"});
        },
        60);
}

TEST(BossRules, TheLastPowerPatternWhoseIntervalDividesTheCountIsChosen) {
    // For intervals 3 and 5, a count of 6 is divided by 3 alone and gives index 0, while 15 is
    // divided by both and gives the later index 1. No match gives -1. An interval of 0 is never
    // due, and must not be divided by.
    for (const auto& [count, pattern] : std::map<int, int>{{1, -1}, {3, 0}, {5, 1}, {6, 0}, {15, 1}}) {
        EXPECT_EQ(CheckPowerPattern({3, 5}, count), pattern) << count;
    }
    EXPECT_EQ(CheckPowerPattern({0}, 4), -1);
}

TEST_F(BossesTest, TheSpiderNeverAttacksButIsWithinReachOfLinesAndSetsItsMissions) {
    BossEnemy& spider = *Fight(28).boss;
    spider.baseBossMissionPatternData = MissionEntriesOf(spider.baseBossPatternData, 0);
    LayCrowdedBoard();
    game->Wait(10);
    EXPECT_THAT(Hurt(), IsEmpty());

    // Comes before the spider is worn down, so that the first drop below full hit points can only
    // be the line's doing.
    CompleteLine(LineDirection::Row, 0);
    game->Until("the line's hit", [&] { return spider.enemyAtkHandler->MonsterHp() < spider.mon->monStatData.hp; });
    WearDown(spider, 0.8f);
    game->Until("its brood", [&] { return !spider.bossMissionMgr->summonEnemyList.empty(); });
}

TEST_F(BossesTest, EveryPunishingShotReachesThePlayerOnce) {
    for (const int monIndex : {9, 17, 23, 40, 67, 71}) {
        BossEnemy& boss = *Fight(monIndex, Difficulty::Easy).boss;
        boss.baseBossMissionPatternData = MissionEntriesOf(boss.baseBossPatternData, 0);
        boss.enemyAtkHandler->atkStatus.critical = -1;
        LayCrowdedBoard();
        WearDown(boss, 0.3f);
        const PlayerManager& player = *PlayerManager::Instance();
        game->Until(
            "the punishment", [&] { return player.userHp < player.userMaxHp; }, 60);
        // Leaves time for a second shot to arrive, which would raise the loss above half of
        // atkDamage.
        game->Wait(2);
        EXPECT_EQ(player.userMaxHp - player.userHp, static_cast<int>(boss.enemyAtkHandler->atkStatus.atkDamage / 2))
            << monIndex;
    }
}

TEST_F(BossesTest, ShotsThatNoBlockStopsBreakASlotAndCostThePlayerItsShare) {
    for (const int monIndex : {17, 40, 43, 71}) {
        Fight(monIndex, Difficulty::Easy);
        BlockSpawnManager::Instance()->SetBlockSpawnerHp(4);
        const PlayerManager& player = *PlayerManager::Instance();
        game->Until(
            "a broken slot",
            [&] {
                // Summons are killed on each check, so that the loss comes from the boss's own
                // shots. A broken slot costs a quarter of the player's hit points, as there are
                // four slots.
                BossFight::KillSummons();
                return player.userHp <= player.userMaxHp - player.userMaxHp / 4;
            },
            30);
    }
}

// ---- What a boss leaves behind

TEST_F(BossesTest, ADeadBossLeavesNoSeedNoBurnAndNoStolenBlock) {
    // Does not kill yet: it stops the fight the given time after the signs appear, with the boss
    // still alive. The caller first asserts that the hazard is really there, as otherwise finding
    // none afterwards would prove nothing, and then calls kill.
    const auto killAt = [&](int monIndex, const Signs& signs, double delay) {
        BossFight& fight = Fight(monIndex);
        LayCrowdedBoard();
        fight.Until(signs);
        game->Wait(delay);
    };
    const auto kill = [&] {
        Kill(*fight_->boss);
        game->Until("the boss's end", [&] { return !fight_->boss; });
        game->Frame();
    };

    killAt(67, {"seed_bomb"}, 0.1);
    ASSERT_FALSE(CellsWhere(&BoardCell::isObstacle).empty());
    kill();
    EXPECT_THAT(CellsWhere(&BoardCell::isObstacle), IsEmpty());

    const auto burns = [](const BoardCell& cell) {
        return cell.IsPlaced() && !cell.placeBlock->buffHandler->buffEffectPool.empty();
    };
    killAt(9, {"fire_breath"}, 0.6);
    ASSERT_FALSE(CellsWhere(burns).empty());
    kill();
    EXPECT_THAT(CellsWhere(burns), IsEmpty());

    killAt(25, {"phantom_grip"}, 0.5);
    const Handle<Block> stolen = fight_->boss->Owner().GetInChildren<Block>();
    kill();
    // The block hung below the boss when it died. It has to be back in its pool, and not destroyed
    // along with the boss.
    EXPECT_TRUE(stolen && stolen->IsPooled());
}

TEST_F(BossesTest, ThePhantomTakesOnlyItsOwnAttributeAndNoMoreThanItCanHold) {
    BossFight& fight = Fight(25);
    const Cells others{{0, 0}, {0, 1}};
    LayTough({"013....."});
    // Laid as 3 and changed in defaultStatus alone, so the theft has to go by that field. The
    // blocks laid as 0 and 1 must stay.
    Cell(0, 2).placeBlock->defaultStatus.attNum = Attribute::Wind;
    game->Until("the first theft", [&] { return Placed() == others; });

    // Of its four places one is taken, so two more thefts of two leave one block behind.
    LayTough({"........", "2222...."});
    fight.Until({"thrown_block"});
    // One place is filled already, so the thefts take 2 and then 1 of the four new blocks. One of
    // them stays beside the two others, which makes three.
    EXPECT_EQ(Placed().size(), others.size() + 1);
    EXPECT_THAT(Placed(), testing::IsSupersetOf(others));
    game->Wait(2.5);
    EXPECT_EQ(fight.boss->Owner().GetInChildren<Block>(), nullptr);
}

// ---- Cells that a hazard frees

class FreedCellsTest : public BossesTest {
protected:
    using SpawnerState = ShapeBlockSpawner::SpawnerState;

    static constexpr int kDot = 101;
    static constexpr int kUprightDomino = 201;
    static constexpr int kFlatDomino = 202;

    static ShapeBlockSpawner& Slot(int index) { return *BlockSpawnManager::Instance()->blockSpawnerList[index]; }

    // A dot that fits, and three of a domino that does not: no move is lacking, and one slot is locked.
    static void Offer(int domino) {
        const BlockStatusData status{.hp = 100, .atk = 1, .atkSpeed = 1, .critical = -1, .avoidance = -1};
        for (int slot = 0; slot < 4; ++slot) {
            Slot(slot).ReSpawnBlock();
            Slot(slot).SpawnBlock({Content().shapeConfig.GetShapeBlock(slot == 0 ? kDot : domino), 1, 0, status});
        }
        BlockSpawnManager::Instance()->CheckOnBoardShapeStatus();
        ASSERT_EQ(Slot(0).spawnerState, SpawnerState::Fill);
        ASSERT_EQ(Slot(1).spawnerState, SpawnerState::Lock);
    }
};

TEST_F(FreedCellsTest, SeedsThatLeaveWithTheirBossUnlockTheSlotsThatTheyHeldBack) {
    BossFight& fight = Fight(67, Difficulty::Easy);
    fight.Until({"Summon", "seed_bomb"});
    game->Until("the seeds' landing", [] { return !CellsWhere(&BoardCell::isObstacle).empty(); });
    game->Wait(0.2);

    // Next to a seed, the one free cell; a domino would fit across the two.
    const auto [row, col] = *CellsWhere(&BoardCell::isObstacle).begin();
    const bool sideways = col + 1 < PuzzleManager::totalCol && !Cell(row, col + 1).isObstacle;
    // Example: a seed at (3, 7), in the last column, gives (2, 7). That cell cannot hold a seed,
    // because it would have come first in the sorted set. In row 0 the cell below is taken
    // instead, which may hold one, hence the assertion.
    const std::pair<int, int> free = sideways ? std::pair{row, col + 1} : std::pair{row + (row == 0 ? 1 : -1), col};
    ASSERT_FALSE(Cell(free.first, free.second).isObstacle);
    BossFight::KillSummons();
    // Fills all other free cells, so that a dot has one place and a domino none until the seed
    // next to that place is gone.
    for (const BoardCell* cell : Grid()) {
        if (cell->IsFree() && std::pair{cell->rowID, cell->colID} != free) PutBlock(cell->rowID, cell->colID, 0);
    }
    Offer(sideways ? kFlatDomino : kUprightDomino);

    Kill(*fight.boss);
    game->Until("the boss's end", [&] { return !fight.boss; });
    EXPECT_EQ(Slot(1).spawnerState, SpawnerState::Fill);
    // The domino is dropped by the upper left of its two cells, so the smaller row and column are
    // taken from the seed's cell and the free one.
    EXPECT_TRUE(StagePlayer(*game).Drop({1, std::min(row, free.first), std::min(col, free.second)}));
}

// Every other cell holds a block, so that a domino fits wherever one is taken away. The wolf's blocks die of its
// bites, as those that its smash throws off the board do.
TEST_F(FreedCellsTest, ATornadoATheftOrABiteUnlocksASlotAtOnce) {
    struct Case {
        int monIndex;
        Difficulty difficulty;
        bool tough;
    };
    for (const Case& each :
         {Case{45, Difficulty::Normal, true}, {25, Difficulty::Easy, true}, {22, Difficulty::Easy, false}}) {
        SCOPED_TRACE(each.monIndex);
        BossFight& fight = Fight(each.monIndex, each.difficulty);
        // The blocks take the boss's own attribute because the phantom steals no other.
        const int att = fight.boss->mon->monStatData.attNum;
        for (const BoardCell* cell : Grid()) {
            if ((cell->rowID + cell->colID) % 2 == 0) PutBlock(cell->rowID, cell->colID, att, BossFight::kLevel);
        }
        for (const BoardCell* cell : Grid()) {
            // Tough blocks cannot be killed by ordinary hits, so a missing one was carried off.
            // The wolf's stay weak, since it frees a cell by killing.
            if (cell->IsPlaced() && each.tough) cell->placeBlock->atkStatus.hp = kToughHp;
        }
        const std::size_t laid = Placed().size();
        Offer(kFlatDomino);
        game->Until(
            "a block taken", [&] { return Placed().size() < laid; }, 60);
        // Checked with no wait in between: the slot must have been looked at again in the very
        // step that freed the cell.
        EXPECT_EQ(Slot(1).spawnerState, SpawnerState::Fill);
    }
}

// ---- Shots and hazards by themselves

class HazardsTest : public BossesTest {
protected:
    void SetUp() override { OpenQuietStage(Launch(StarterAccount(4)), 4); }

    // The pattern is a copy, so the changes do not reach the caller's table. A finished shot is
    // counted and switched off but not destroyed, which lets Losses fire the same one again.
    MonsterProjectile& MakeShot(ProjectilePattern pattern) {
        pattern.projectileVelocity = 10;
        pattern.damageRate = 1;
        MonsterProjectile& shot = EffectManager::Instance()->MakeMonsterProjectileByID(0, Attribute::Wind, SceneRoot());
        shot.SetMonsterProjectile(pattern, Attribute::Wind, false, [this](const std::string&, Object& object) {
            ++returns_;
            object.SetActive(false);
        });
        return shot;
    }

    // What a shot of 100 down column 3 costs each block.
    std::map<std::pair<int, int>, float> Losses(MonsterProjectile& shot) {
        LayTough({"..222...", "........", "...2...."});
        // Column c lies at x = c - 3.5 and row r at z = 0.5 - r, so x = -0.5 is column 3. The shot
        // starts above row 0 and is turned to fly down the rows.
        shot.Owner().SetPosition({-0.5f, 0.75f, 3}).SetRotation(Euler(0, 180, 0)).SetActive(true);
        shot.ShootMonsterProjectile(100);
        game->Wait(3);
        // Exactly one return for each flight, even when several blocks were hit. The exchange also
        // sets the count back to 0 for the next flight.
        EXPECT_EQ(std::exchange(returns_, 0), 1);
        std::map<std::pair<int, int>, float> losses;
        for (const auto& [row, col] : Hurt()) losses[{row, col}] = kToughHp - Cell(row, col).placeBlock->atkStatus.hp;
        return losses;
    }

    void Blow(int direction, Vec3 from) {
        Object& gust = SceneRoot().AddChild("Gust");
        WindAttack& wind = gust.Add<WindAttack>();
        wind.SetWindAttack("gust", [](const std::string&, Object& object) { object.Destroy(); });
        wind.MoveWindAttack(10, direction, from);
    }

    int returns_ = 0;
};

TEST_F(HazardsTest, AShotHitsOneExplodesAroundOrPiercesAndIsAsNewWhenReused) {
    using Losses = std::map<std::pair<int, int>, float>;
    // The plain shot has an explodeScale too, which must do nothing without isExplode. The
    // exploding one reaches the neighbours in columns 2 and 4 and costs each block 100 * 0.5 = 50,
    // the one it struck included. The piercing one goes on past row 0 to the block in row 2.
    const std::vector<std::pair<ProjectilePattern, Losses>> cases{
        {{.patternID = "plain", .explodeScale = 3}, {{{0, 3}, 100}}},
        {{.patternID = "exploding", .isExplode = true, .explodeScale = 2.4f, .exDamageRate = 0.5f},
         {{{0, 2}, 50}, {{0, 3}, 50}, {{0, 4}, 50}}},
        {{.patternID = "piercing", .projectileType = 1, .explodeScale = 1}, {{{0, 3}, 100}, {{2, 3}, 100}}},
    };
    for (const auto& [pattern, expected] : cases) {
        MonsterProjectile& shot = MakeShot(pattern);
        EXPECT_EQ(this->Losses(shot), expected) << pattern.patternID;
        // The second flight must match the first: a shot that remembered the blocks it had already
        // hit would spare them now.
        EXPECT_EQ(this->Losses(shot), expected) << pattern.patternID << ", again";
    }
}

TEST_F(HazardsTest, ABurnHitsAtEveryIntervalAndDropsATargetThatHasGone) {
    LayTough({"22......"});
    Block& lasting = *Cell(0, 0).placeBlock;
    Block& dying = *Cell(0, 1).placeBlock;
    // Less than one hit of 10, so this block dies while the burn still has hits to come. Its cell
    // is then filled again, and the new block must not inherit them.
    dying.atkStatus.hp = 5;
    GamePlay::Instance()->StartRoutine(AttributeAttack::DoTDamageAttack(3, 1, 10, Attribute::Wind, EffectId::kBurn,
                                                                        {TargetOf(lasting), TargetOf(dying)}));
    game->Wait(1.9);
    ASSERT_TRUE(dying.IsPooled());
    const Block& next = PutBlock(0, 1, Attribute::Wind);
    game->Wait(2.5);
    EXPECT_EQ(lasting.atkStatus.hp, kToughHp - 30);
    EXPECT_THAT(lasting.buffHandler->buffEffectPool, IsEmpty());
    EXPECT_EQ(next.atkStatus.hp, next.defaultStatus.hp);
}

TEST_F(HazardsTest, AGustMovesAChainFlingsTheLastAndHoldsTheCellsThatItsBlocksHopTo) {
    LayTough({"........", "........", ".22.....", ".2......", "........", "........", "........", ".2......"});
    const Handle<Block> flung = ForThisLife(*Cell(7, 1).placeBlock);
    Blow(WindAttack::Down, {-2.5f, 0, 4.5f});
    game->Wait(1.15);
    // Caught in the middle of the push: the blocks from (2, 1) and (3, 1) have each claimed the
    // cell below, while the one from (7, 1) has been thrown off the edge and holds none. The block
    // at (2, 2) is outside the gust's column and stays.
    EXPECT_EQ(CellsWhere(&BoardCell::IsTaken), (Cells{{2, 2}, {3, 1}, {4, 1}}));

    // The cell that a flung block has left is no longer its own.
    const Block& successor = PutBlock(7, 1, Attribute::Fire);
    game->Wait(1.5);
    EXPECT_FALSE(flung);
    EXPECT_EQ(Cell(7, 1).placeBlock, &successor);
    EXPECT_EQ(Placed(), (Cells{{2, 2}, {3, 1}, {4, 1}, {7, 1}}));
    EXPECT_LT(glm::distance(Cell(4, 1).placeBlock->Owner().Position(), Vec3(-2.5f, Block::kStandingHeight, -3.5f)),
              0.01f);
}

TEST_F(HazardsTest, ABlockThatDiesInTheAirDoesNotLandAndOneBehindATakenCellStays) {
    LayTough({"..2.22.."});
    Block& doomed = *Cell(0, 2).placeBlock;
    // Taken by hand with no block in it, so the blocks in columns 4 and 5 have nowhere to go. It
    // is never released, which is why column 6 is still among the taken cells at the end.
    Cell(0, 6).isReserved = true;
    Blow(WindAttack::Right, {-6, 0, 0.5f});
    game->Until("the hop", [&] { return Cell(0, 3).isReserved; });
    // Dies between two cells, so the claim on column 3 has to be given up with it, or that cell
    // would stay taken with no block to fill it.
    doomed.DestroyBlock();
    game->Wait(2);
    EXPECT_EQ(CellsWhere(&BoardCell::IsTaken), (Cells{{0, 4}, {0, 5}, {0, 6}}));
}

TEST_F(HazardsTest, APushedBlockBreaksTheLineThatItCompletes) {
    LayTough({"...2....", "222.2222"});
    // Moves the single block from (0, 3) into the gap at (1, 3). That fills row 1, which must
    // break as it would after a move by the player, and leaves the board empty.
    Blow(WindAttack::Down, {-0.5f, 0, 4.5f});
    game->Wait(3);
    EXPECT_EQ(PuzzleManager::Instance()->matchCount, 1);
    EXPECT_THAT(Placed(), IsEmpty());
}

}  // namespace
}  // namespace gridhold
