/*
 * Photographs stage fights that are set up by hand instead of played through. OpenFight launches a
 * game, opens a quiet stage and fills the board; the tours then put in enemies or a boss and wait
 * for the moment they want. BusiestFight sets up its own game and keeps the load up from frame to
 * frame. The match and summon tours replace the boss's missions with one of their own, while the
 * shield tour lets the boss come to it unaided.
 */
#include "battle/bosses/boss_enemy.h"
#include "battle/bosses/boss_mission_manager.h"
#include "battle/enemy_manager.h"
#include "battle/units/normal_enemy.h"
#include "foundation/store/data_manager.h"
#include "pilot/battle_setups.h"
#include "pilot/gallery/tours.h"
#include "pilot/stage/stage_accounts.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/supply/shape_block_spawner.h"

namespace gridhold {
namespace {

constexpr int kStage = 4;
constexpr int kLevel = 12;
constexpr int kDragon = 11;
constexpr int kSunflower = 68;
constexpr int kHermitKing = 45;
// Until the stage's banners have gone by.
constexpr double kBannerSeconds = 3.6;

// A game some way in; a digit is a block of that attribute.
void FillBoard() {
    // Eight strings of eight characters, to match the two loops over kBoardSide below. Row 3 is
    // left empty, and that is the row the tours later complete.
    constexpr std::array kRows{"00..3..1", "0..333.1", "......11", "........",
                               "22...4..", ".2..44.3", "11..4.03", "112.0003"};
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            // Cells that are taken keep their block, so this can run on a board in use:
            // ShieldMission calls it again to fill just the gaps.
            if (kRows[row][col] == '.' || GamePlay::Instance()->CellAt(row, col)->IsTaken()) continue;
            PutBlock(row, col, kRows[row][col] - '0', kLevel);
        }
    }
}

Driver& OpenFight(Gallery& gallery, const PreparedAccount& account = RichAccount(), int stage = kStage) {
    Driver& game = gallery.Launch(account);
    OpenQuietStage(game, stage);
    // Comes before FillBoard so that the stage has settled and the check for taken cells sees what
    // it has put down.
    game.Wait(2);
    FillBoard();
    return game;
}

BossEnemy& CallBoss(int monIndex, bool isFinal = false) {
    return *EnemyManager::Instance()->SpawnNewBossEnemy(monIndex, 40, BossSpawnData::BossDifficulty::Hard, isFinal);
}

void UntilMission(Driver& game, const BossEnemy& boss, BossMissionType type) {
    constexpr double kPatience = 120;
    game.Until(
        "the mission", [&] { return boss.bossMissionMgr->bossMissionType == type; }, kPatience);
}

void FillLanes(const std::array<int, kBoardSide>& kinds) {
    for (int lane = 0; lane < kBoardSide; ++lane) {
        // The lanes run from x = -3.5 to 3.5, and the depths are shuffled so the enemies do not
        // stand in a line. Lane 3 gives 15 % 8 = 7, so its enemy stands at x = -0.5 and depth 5 +
        // 4.9 = 9.9.
        PutEnemy(kinds[lane], 40, static_cast<float>(lane) - 3.5f, 5 + static_cast<float>(lane * 5 % 8) * 0.7f);
    }
}

// The four lands beyond the meadow, each with its own natives.
void Lands(Gallery& gallery) {
    // Launches a new game for each land, which ends the one before, so nothing carries over
    // between pictures.
    const auto visit = [&](const char* name, int stage, const std::array<int, kBoardSide>& natives) {
        Driver& game = OpenFight(gallery, FairAccount(stage), stage);
        FillLanes(natives);
        game.Wait(2.6);
        gallery.Shoot(name);
    };
    visit("battle_shore", 7, {1, 43, 53, 64, 40, 2, 12, 54});
    visit("battle_storm", 12, {20, 35, 50, 70, 73, 36, 51, 74});
    visit("battle_volcano", 17, {15, 17, 46, 62, 76, 89, 47, 63});
    visit("battle_desert", 22, {5, 26, 29, 38, 59, 82, 6, 60});
}

void Fight(Gallery& gallery) {
    Driver& game = OpenFight(gallery, FairAccount(kStage));
    FillLanes({1, 47, 5, 50, 29, 56, 15, 33});
    game.Wait(3.4);
    gallery.Shoot("battle_fight");
    CompleteLine(LineDirection::Row, 3, kLevel);
    game.Wait(0.45);
    gallery.Shoot("battle_line_volley");

    game.Wait(1);
    for (const Handle<Enemy>& enemy : EnemyManager::Instance()->livingEnemyList) Kill(*enemy);
    const std::vector<ShapeBlockSpawner*>& slots = BlockSpawnManager::Instance()->blockSpawnerList;
    for (int slot = 0; slot < 3; ++slot) {
        // Slot 0 takes one hit, slot 1 two and slot 2 three, so one picture shows three degrees of
        // damage. The hp is read afresh for each hit.
        for (int hit = 0; hit <= slot; ++hit) slots[slot]->OnDamaged(0.35f * slots[slot]->hp, Attribute::Fire, false);
    }
    game.Wait(0.3);
    gallery.Shoot("battle_defeats");
    game.Wait(3.3);
    gallery.Shoot("battle_coins_and_broken_slots");
}

void BusiestFight(Gallery& gallery) {
    Driver& game = gallery.Launch(RichAccount());
    HeavyFight fight(game);
    // The handler owns a copy of the fight, which it changes as it goes, hence mutable. It does
    // its work while Wait below runs the frames.
    game.afterFrame.Connect([fight]() mutable { fight.Sustain(); });
    game.Wait(9);
    gallery.Shoot("battle_busiest");
}

void MatchMission(Gallery& gallery) {
    Driver& game = OpenFight(gallery);
    BossEnemy& boss = CallBoss(kDragon, true);
    game.Wait(1);
    gallery.Shoot("battle_boss_warning");

    // The row goes into the table before the boss is given the pattern with the id "shown", so it
    // is there when the mission begins.
    DataManager::Instance()->dataTable.baseBossMatchPatternData["shown-2"] = {
        .limitTime = 30, .matchType = "1/2/0", .isOrder = true};
    boss.baseBossMissionPatternData = {
        {.type = static_cast<int>(BossMissionType::Match), .startHp = 70, .id = "shown"}};
    // The 0.6 goes with the startHp of 70 above; change one and check the other.
    WearDown(boss, 0.6f);
    UntilMission(game, boss, BossMissionType::Match);
    game.Wait(1);
    gallery.Shoot("mission_announced");
    game.Wait(kBannerSeconds);
    gallery.Shoot("mission_match");
}

void SummonMission(Gallery& gallery) {
    Driver& game = OpenFight(gallery);
    BossEnemy& boss = CallBoss(kSunflower);
    DataManager::Instance()->dataTable.baseBossSummonPatternData["shown-2"] = {
        .sMonID = "66/70/85", .maxCount = 4, .summonTime = 0.5f};
    boss.baseBossMissionPatternData = {
        {.type = static_cast<int>(BossMissionType::Summon), .startHp = 70, .id = "shown"}};
    WearDown(boss, 0.6f);
    UntilMission(game, boss, BossMissionType::Summon);
    // Two seconds more than the banners take, to give the summoned monsters time to appear.
    game.Wait(kBannerSeconds + 2);
    gallery.Shoot("mission_summon");
}

void ShieldMission(Gallery& gallery) {
    Driver& game = OpenFight(gallery);
    const BossEnemy& boss = CallBoss(kHermitKing);
    UntilMission(game, boss, BossMissionType::Shield);
    // The fight has run on during the wait, so the gaps in the board are filled again before the
    // line is completed.
    FillBoard();
    CompleteLine(LineDirection::Row, 3, kLevel);
    game.Wait(kBannerSeconds);
    gallery.Shoot("mission_shield");
}

}  // namespace

Tours BattleTours() {
    return {{"battle_fight", Fight},
            {"battle_lands", Lands},
            {"battle_busiest", BusiestFight},
            {"battle_match_mission", MatchMission},
            {"battle_summon_mission", SummonMission},
            {"battle_shield_mission", ShieldMission}};
}

}  // namespace gridhold
