/*
 * Tells the physics engine which pairs of the stage's layers may touch, each call pairing one
 * layer with those in its list.
 */
#include "puzzle/layers.h"

#include "engine/physics/physics.h"

namespace gridhold {

void LetStageLayersMeet() {
    using namespace Layer;
    Physics::LetMeet(kFriendlyRange, {kEnemy});
    Physics::LetMeet(kEndLine, {kEnemy});
    Physics::LetMeet(kEnemyRange, {kBlock, kBlockSpawner, kAlly});
    Physics::LetMeet(kFriendlyShot, {kEnemy, kWall});
    // These shots meet the boss alone, so they pass through other enemies and walls on the way.
    Physics::LetMeet(kShotAtBoss, {kBoss});
    Physics::LetMeet(kEnemyShot, {kBlock, kBlockSpawner, kAlly, kPlayer, kGround, kBoardGrid, kWall});
    Physics::LetMeet(kEnemyBreath, {kBlock, kAlly});
    Physics::LetMeet(kFoot, {kBoardGrid});
    Physics::LetMeet(kObstacle, {kBlock, kBoardGrid});
    Physics::LetMeet(kWind, {kBoardGrid, kWall});
    Physics::LetMeet(kSweep, {kBlock});
}

}  // namespace gridhold
