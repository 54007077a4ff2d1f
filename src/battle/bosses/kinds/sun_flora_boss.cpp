// The sunflower calls its seedlings and drops seeds that block a cell until they burst. Above Easy its later forms make
// it rain seeds, and the last blows a whole column one cell toward the player.
#include "battle/bosses/attacks/enemy_obstacle.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/attacks/wind_attack.h"
#include "battle/bosses/boss_body.h"
#include "battle/bosses/kinds/kinds.h"
#include "battle/bosses/projectile_boss.h"
#include "battle/effects/effect_ids.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/utils.h"
#include "foundation/store/data_manager.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/board_utils.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr int kFirstSunflower = 67;
constexpr int kLastSunflower = 69;

constexpr float kDropHeight = 15;
constexpr float kRainInterval = 0.3f;

constexpr float kStrollSpeed = 3.5f;
constexpr float kWindSpeed = 10;
constexpr float kWindLane = 11.6f;
constexpr float kWindWidth = 0.9f;
constexpr float kWindPause = 1.5f;

class SunFloraBoss : public ProjectileBoss {
    void LoadPatternData() override {
        ProjectileBoss::LoadPatternData();
        sunfloraObstaclePattern = LoadPowerObstacle(0);
        summonPattern = LoadPowerSummon(1);
        if (monIndex > kFirstSunflower) flowerRainPattern = LoadPowerObstacle(2);
    }

    // Either lookup can fail, for a missing power entry or a missing obstacle row, and both give
    // an empty result that keeps the pattern out of the list. The sample is created here, before
    // any seed is dropped.
    std::optional<BossObstaclePattern> LoadPowerObstacle(int entry) {
        const BaseBossPowerPatternData* power = PowerEntry(entry);
        const auto* row = power ? DataManager::Instance()->dataTable.GetBaseBossObstacleData(power->id) : nullptr;
        if (!row) return std::nullopt;
        const BossObstaclePattern pattern = BossObstaclePattern::ConvertObstaclePattern(*row, gradeNum);
        CreateBossObstacleSample(pattern);
        return pattern;
    }

    // On Easy the boss has at most its summons and the plain seeds, whatever its form. The rain
    // needs both obstacle patterns, because SummonObstacle takes the seed from the first one and
    // the rain supplies just count, size and speed.
    void SetBossPowerPattern() override {
        if (summonPattern) AddPowerPatternList(UnderlingMonsterSummonPattern(*summonPattern));
        if (sunfloraObstaclePattern) {
            AddPowerPatternList(
                AttackDelayCoro(Anim::kSummon, BasicPatternAnimTime, [this] { BasicSummonObstaclePattern(); }));
        }
        if (!IsAboveEasy()) return;
        if (sunfloraObstaclePattern && flowerRainPattern) AddPowerPatternList(FlowerRainPatternCoro());
        if (monIndex == kLastSunflower) AddPowerPatternList(WindPatternCoro());
    }

    static std::vector<BoardCell*> DrawCells(const BossObstaclePattern& pattern) {
        return MakeRandomBoardCell(Random::Range(pattern.minObstacleCount, pattern.maxObstacleCount));
    }

    void BasicSummonObstaclePattern() {
        for (BoardCell* cell : DrawCells(*sunfloraObstaclePattern)) {
            // The cell is claimed before its seed starts to fall, so it is blocked throughout the
            // drop.
            cell->SetObstacle();
            SummonObstacle(sunfloraObstaclePattern->obstacleScale, sunfloraObstaclePattern->obstacleVelocity, *cell);
        }
    }

    Routine FlowerRainPatternCoro() {
        mon->anim->SetBool(Anim::kIsCasting, true);
        // All cells are drawn at the start, but each is closed only when its own seed is released.
        // With four cells the last closes 0.9 seconds after the first, and until then it stays
        // open.
        const std::vector<BoardCell*> cells = DrawCells(*flowerRainPattern);
        for (BoardCell* cell : cells) {
            cell->canPlace = false;
            SummonObstacle(flowerRainPattern->obstacleScale, flowerRainPattern->obstacleVelocity, *cell);
            co_await WaitForSeconds(kRainInterval);
        }
        mon->anim->SetBool(Anim::kIsCasting, false);
    }

    // The rain drops the same seed, at its own size and speed.
    void SummonObstacle(float scale, float velocity, BoardCell& target) {
        const BossObstaclePattern& seed = *sunfloraObstaclePattern;
        // The lambda sets what is the same for each seed of this boss. Damage, scale and target
        // differ from drop to drop, so they go through Summon below, each time a seed is taken.
        Object& obstacle = TakePooled(seed.patternID, [&](Object& made) {
            made.Add<EnemyObstacle>(*telegraph)
                .SetEnemyObstacle(OwnAttribute(), seed.obstacleTime, seed.patternID,
                                  Bind(*this, &BossEnemy::ReturnBossEffect), true, false);
        });
        // One duration drives both the fall and the landing warning, which keeps them in step. A
        // velocity of 10 gives 15 / 10 = 1.5 seconds. The velocity must not be zero. With InQuart
        // the seed hangs high at first and covers most of the height near the end.
        const float seconds = kDropHeight / velocity;
        obstacle.SetPosition(target.Position() + kUp * kDropHeight);
        obstacle.Get<EnemyObstacle>()->Summon(AttackDamage(), scale, target);
        tween::MoveY(obstacle, EnemyObstacle::kRestingHeight, seconds).SetEase(Ease::InQuart);
        obstacle.Get<EnemyObstacle>()->WarnOfLanding(seconds);
    }

    Routine WindPatternCoro() {
        const int col = Random::Range(0, PuzzleManager::totalCol);
        const float x = Utils::GetMoveXPos(col);
        // The boss stands at x = 0 between patterns, so the distance is just the column's offset,
        // and the same time serves for the way back. An offset of 7 takes 2 seconds.
        const float walkTime = std::abs(x) / kStrollSpeed;
        // This is where the boss will stand, not where it is now. The lane can thus be marked
        // before the walk, and the gust later leaves from the same point.
        const Vec3 start{x, 0, attackPos->Position().z};
        // The mark outlasts the walk by the lock time, so it covers the period in which the column
        // is closed.
        telegraph->MarkLane(start, -kForward, kWindLane, kWindWidth, walkTime + WindAttack::kLockTime);
        BossMoveHorizontal(x, walkTime);
        co_await WaitForSeconds(walkTime);

        FaceBoard();
        // Started beside this routine, since awaiting it would hold the gust back until the column
        // had opened again.
        StartRoutine(Utils::UnableColLine(col, WindAttack::kLockTime));
        MoveWindEffect(start);
        co_await WaitForSeconds(kWindPause);
        BossMoveHorizontal(0, walkTime);
        co_await WaitForSeconds(walkTime);
    }

    void MoveWindEffect(Vec3 start) {
        mon->anim->SetTrigger(Anim::kProjectile);
        // The list needs at least one entry, which BuildSunFloraBoss provides. The id is both the
        // key under which the gust is taken and the one it is given along with its return
        // callback.
        const std::string id = std::to_string(bossEffectIDList[0]);
        Object& gust = TakePooled(id, [&](Object& made) {
            made.Add<WindAttack>().SetWindAttack(id, Bind(*this, &BossEnemy::ReturnBossEffect));
        });
        gust.Get<WindAttack>()->MoveWindAttack(kWindSpeed, WindAttack::Down, start);
        // The sound is that of wind whatever the boss's own attribute is.
        PlaySound(ShotSound(Attribute::Wind));
    }

    std::optional<BossObstaclePattern> sunfloraObstaclePattern;
    std::optional<BossObstaclePattern> flowerRainPattern;
    std::optional<BossSummonPatternData> summonPattern;
};

}  // namespace

void BuildSunFloraBoss(Object& root, int monIndex) {
    BuildBoss<SunFloraBoss>(root, monIndex).bossEffectIDList = {EffectId::kGust};
}

}  // namespace gridhold
