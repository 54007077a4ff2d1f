// The physics layers and tags of the stage, and who meets whom.
#pragma once

#include <string_view>

namespace gridhold {

namespace Layer {
inline constexpr int kBoardGrid = 3;
inline constexpr int kBlockSpawner = 4;
inline constexpr int kBlock = 6;
inline constexpr int kAlly = 7;
inline constexpr int kEnemy = 8;
inline constexpr int kFriendlyRange = 9;  // the range boxes of blocks and allies
inline constexpr int kEnemyRange = 10;
inline constexpr int kEndLine = 11;
inline constexpr int kEnemyShot = 12;
inline constexpr int kPlayer = 13;
inline constexpr int kGround = 14;
inline constexpr int kWall = 15;
inline constexpr int kFriendlyShot = 16;
inline constexpr int kEnemyBreath = 17;
inline constexpr int kFriendlyBreath = 18;
inline constexpr int kBoss = 19;
inline constexpr int kShotAtBoss = 20;
inline constexpr int kFoot = 21;  // a cell is occupied for as long as one of these is within half a unit of its centre
inline constexpr int kObstacle = 22;
inline constexpr int kWind = 23;
inline constexpr int kSweep = 24;  // bites and sweeps
}  // namespace Layer

namespace Tag {
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kBossEnemy = "BossEnemy";
inline constexpr std::string_view kFriend = "Friend";
inline constexpr std::string_view kBlock = "Block";
inline constexpr std::string_view kBlockSpawner = "BlockSpawner";
inline constexpr std::string_view kEndLine = "EndLine";
inline constexpr std::string_view kUser = "User";
inline constexpr std::string_view kEffectWall = "EffectWall";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kBoardCell = "BoardCell";
inline constexpr std::string_view kEnemyFoot = "EnemyFoot";
}  // namespace Tag

// No other pair may meet: a stray contact would freeze a boss's shot in the air.
void LetStageLayersMeet();

}  // namespace gridhold
