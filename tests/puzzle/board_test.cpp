/*
 * Plays the board by touch and by direct calls, and checks dragging, line breaks, fighting blocks
 * and the slots that supply shapes. Most tests begin a quiet stage, place known blocks and
 * dummies, let game time pass and compare counts or exact losses. The waits matter, because
 * landing, line breaks and missiles take several frames. Blocks and enemies are pooled, so several
 * tests check that an object's old life does not reach into its next one.
 */
#include "battle/player_manager.h"
#include "engine/core/input.h"
#include "foundation/store/game_manager.h"
#include "puzzle/board/board_utils.h"
#include "puzzle/board/shape_info.h"
#include "puzzle/board_fixture.h"

namespace gridhold {
namespace {

using testing::ElementsAre;

// Empty fixtures, so that each group of tests is named and can be run by itself.
class Dragging : public BoardFixture {};
class Lines : public BoardFixture {};
class Blocks : public BoardFixture {};
class Slots : public BoardFixture {};

// ---- Dragging and placing

TEST_F(Dragging, EveryCornerIsReachedFromEverySlotWithTheFingerOnScreen) {
    Begin();
    bool leftTheScreen = false;
    // Looks at the finger after each frame and keeps any breach, since a look at the end of a drop
    // would miss the way there.
    game->afterFrame.Connect([&] {
        leftTheScreen |= Input::IsTouching() && !Box2{{20, 20}, {520, 780}}.Contains(Input::Position());
    });
    for (int slot = 0; slot < 4; ++slot) {
        for (const auto& [row, col] : {std::pair{0, 0}, {0, 7}, {7, 0}, {7, 7}}) {
            Offer(slot, kDot);
            ASSERT_TRUE(Drop(slot, row, col));
            game->Wait(0.2);
            ASSERT_TRUE(Cell(row, col).IsPlaced()) << slot << " to " << row << "," << col;
            Cell(row, col).placeBlock->ReturnBlock();
        }
    }
    EXPECT_FALSE(leftTheScreen);
}

TEST_F(Dragging, TheHighlightFollowsTheFirstBlockAndPreviewsALine) {
    Begin();
    // Fills five cells of row 3. The shape covers the other three and one cell above, so the row
    // would be full and the preview shows. The shape itself leaves (2, 0) open.
    PutWhere([](int row, int col) { return row == 3 && col > 2; });
    Offer(0, 406);
    Carry(0, 2, 0);
    EXPECT_THAT(Board().highlightingCells, ElementsAre(&Cell(2, 2), &Cell(3, 0), &Cell(3, 1), &Cell(3, 2)));
    EXPECT_EQ(Cell(2, 2).CurrentLook(), BoardCell::Look::Highlighted);
    EXPECT_TRUE(game->Find("LinePreview/Frame"));

    game->MoveTo({270, 10}, 0.2);
    EXPECT_EQ(Cell(2, 2).CurrentLook(), BoardCell::Look::Plain);
    EXPECT_FALSE(game->Find("LinePreview/Frame"));
}

TEST_F(Dragging, AShapeGoesBackWhenItsCellsWereLostUnderTheFinger) {
    // The bar hangs over (4, 0) to (4, 3) when one of these happens. Each spoils a drop that Carry
    // has just found possible, and then none of the four blocks may land.
    const std::pair<const char*, Action> kMishaps[] = {
        {"an obstacle", [] { Cell(4, 1).SetObstacle(); }},
        {"a block", [] { Put(4, 1); }},
        {"a monster", [] { Dummy(1, Utils::GetMoveZPos(4)); }},
        {"a lock", [] { Stage().StartRoutine(Utils::UnableColLine(1, 1)); }},
        {"a boss's warning", [] { Stage().SetGameState(PuzzleState::Ready); }},
    };
    for (const auto& [what, happen] : kMishaps) {
        SCOPED_TRACE(what);
        Begin();
        Offer(1, kBar);
        ASSERT_TRUE(Carry(1, 4, 0));
        happen();
        game->Wait(0.1);
        game->Release();
        game->Wait(1);
        ASSERT_EQ(Slot(1).spawnerState, SpawnerState::Fill);
        EXPECT_EQ(Slot(1).shapeBlock->Owner().Position(), Slot(1).spawner->Position());
        EXPECT_FALSE(Cell(4, 0).IsPlaced());
        for (const BoardCell* cell : Board().boardGrid) EXPECT_EQ(cell->CurrentLook(), BoardCell::Look::Plain);
    }
}

TEST_F(Dragging, AShapeOverTheEdgeOrMerelyTappedIsNotPlaced) {
    Begin();
    Offer(0, kBar);
    // Four in a row from column 5 would need column 8, and the last one is 7.
    EXPECT_FALSE(Drop(0, 2, 5));
    game->Wait(0.3);
    game->Press({80, 125});
    EXPECT_EQ(Board().currentSpawner, &Slot(0));
    game->Release();
    game->Wait(1);
    EXPECT_EQ(BlockCount(), 0);
}

TEST_F(Dragging, BlocksLandOneByOneAndTheirCellsAreTakenFromTheDrop) {
    Begin();
    Offer(0, kBar);
    Offer(1, kDot);
    ASSERT_TRUE(Drop(0, 7, 0));
    EXPECT_EQ(BlockCount(), 1);
    // Only one block has landed, yet (7, 3) already belongs to the bar, so the dot is refused
    // although the cell still looks empty.
    EXPECT_FALSE(Drop(1, 7, 3));
    EXPECT_LT(BlockCount(), 4) << "the second drop came too late to show anything";
    game->Wait(0.5);
    EXPECT_EQ(BlockCount(), 4);
    EXPECT_EQ(Cell(7, 3).placeBlock->blkState, Block::BlockState::Place);
}

TEST_F(Dragging, AShapeCanBePutDownAtOnceWithoutALineCheck) {
    Begin();
    PutWhere([](int row, int col) { return row == 4 && col > 3; });
    Offer(0, kBar);
    ASSERT_TRUE(Carry(0, 4, 0));
    // Called with the finger still down. Row 4 then holds eight blocks but is not checked, and the
    // release afterwards must not place the shape again.
    Board().PlaceBlock();
    EXPECT_EQ(BlockCount(), 8);
    game->Release();
    game->Wait(1);
    EXPECT_EQ(Stage().matchCount, 0);
    EXPECT_EQ(Slot(0).spawnerState, SpawnerState::Empty);
    EXPECT_EQ(Cell(4, 3).placeBlock->Owner().Position(), Vec3(-0.5f, Block::kStandingHeight, -3.5f));
}

TEST_F(Dragging, ACellIsFreeAgainOnceTheMonsterHasLeftWhateverWasWrittenToIt) {
    Begin();
    NormalEnemy& enemy = Dummy(2, Utils::GetMoveZPos(1));
    game->Wait(0.1);
    // The flag is worked out anew from where the monster stands, so a value written from outside
    // does not last.
    Cell(1, 2).canPlace = true;
    game->Wait(0.1);
    EXPECT_FALSE(Cell(1, 2).IsFree());
    EXPECT_TRUE(Cell(1, 3).IsFree());
    enemy.ResetEnemy();
    game->Wait(0.1);
    EXPECT_TRUE(Cell(1, 2).IsFree());
}

// ---- Lines

TEST(LineRules, DamageIsTheMeanWithBonusesAndHalvesGoToEven) {
    const auto damage = [](int lastAtt, float lastAtk, int matchCount) {
        std::vector<LineShare> line(kBoardSide, {.atkDamage = 10});
        line.back() = {.att = lastAtt, .atkDamage = lastAtk};
        return GetMatchAttackDamage(line, matchCount);
    };
    // Eight equal shares of 10 have a mean of 10, and a single attribute makes it 15. Three
    // earlier matches add 30%, and 19.5 goes to the even 20.
    EXPECT_EQ(damage(Attribute::Fire, 10, 0), 15);
    EXPECT_EQ(damage(Attribute::Fire, 10, 3), 20);
    // The mean is (7 * 10 + 30) / 8 = 12.5, which goes to the even 12; mixed attributes earn no
    // bonus.
    EXPECT_EQ(damage(Attribute::Water, 30, 0), 12);
}

TEST(LineRules, TheHighestSumOfLevelsGivesTheAttributeAndACoinSettlesATie) {
    const std::vector<LineShare> line{
        {Attribute::Water, 5}, {Attribute::Water, 5}, {Attribute::Ground, 10}, {Attribute::Fire, 9}};
    std::map<int, int> wins;
    // Water and Ground both sum to 10, Fire only to 9 despite its high single level. For 400 fair
    // throws the standard deviation is 10, so 50 leaves ample room.
    for (int i = 0; i < 400; ++i) ++wins[GetMatchAtt(line)];
    EXPECT_EQ(wins[Attribute::Water] + wins[Attribute::Ground], 400);
    EXPECT_NEAR(wins[Attribute::Water], 200, 50);
}

TEST_F(Lines, ARowBreaksBeforeTheColumnThatCrossesItAndBothPierceEveryLane) {
    Begin();
    const NormalEnemy& near = Dummy(0, 9);
    const NormalEnemy& far = Dummy(0, 11);
    const NormalEnemy& across = Dummy(7, 9);
    // The inequality leaves out the crossing, which gives seven blocks in the row and seven in the
    // column. The dot at (3, 5) completes both.
    PutWhere([](int row, int col) { return (row == 3) != (col == 5); });
    Offer(0, kDot);
    ASSERT_TRUE(Drop(0, 3, 5));

    game->Until("the row", [] { return Stage().matchCount == 1; });
    EXPECT_EQ(BlockCount(), 8);
    // The shared block keeps its cell after the row is gone, so the column still counts eight.
    EXPECT_EQ(Cell(3, 5).placeBlock->blkState, Block::BlockState::Match);
    game->Wait(1.5);
    EXPECT_EQ(BlockCount(), 0);
    // 15, and then 16.5 rounded to even.
    for (const NormalEnemy* enemy : {&near, &far, &across}) EXPECT_EQ(Loss(*enemy), 15 + 16);
    EXPECT_EQ(game->TextOf("LineBonus"), "+20%");
}

TEST_F(Lines, AColumnBreaksOnceAndSparesWhatCameAfterItWasFull) {
    Begin();
    PutWhere([](int row, int col) { return row == 3 || col == 5; });
    Board().CheckBoardStatus({&Cell(3, 5)});
    // The row has broken and the column is due. A block that takes a cell in between must survive,
    // and the two further checks must not break the column again.
    Cell(0, 5).placeBlock->ReturnBlock();
    const Block& newcomer = Put(0, 5);
    Board().CheckBoardStatus({&Cell(0, 5)});
    Board().CheckBreakVerticalLine(5);
    game->Wait(0.5);
    EXPECT_EQ(Stage().matchCount, 2);
    EXPECT_EQ(BlockCount(), 1);
    EXPECT_EQ(Cell(0, 5).placeBlock, &newcomer);
}

TEST_F(Lines, APushedRowBreaksAtOnceButAnObstacleIsNoBlock) {
    Begin();
    PutWhere([](int row, int col) { return row == 2 && col > 0; });
    // Seven blocks and an obstacle do not make a full row. With a block in that cell the row
    // breaks within the call, with no wait.
    Cell(2, 0).SetObstacle();
    Board().CheckBreakHorizontalLine(2);
    EXPECT_EQ(BlockCount(), 7);
    Put(2, 0);
    Board().CheckBreakHorizontalLine(2);
    EXPECT_EQ(BlockCount(), 0);
}

TEST_F(Lines, AShotGoesForEightTimesAtABossAndIsRemovedWhenThatIsGone) {
    Begin();
    constexpr int kDragon = 9;
    EnemyManager::Instance()->SpawnNewBossEnemy(kDragon, 50, BossSpawnData::BossDifficulty::Easy, false);
    Enemy& boss = *EnemyManager::Instance()->livingEnemyList.back();
    game->Wait(0.5);
    DefenceAttackStatus& status = boss.enemyAtkHandler->atkStatus;
    status.defAverage = 1;
    const float before = status.hp;
    const auto breakARow = [] {
        PutWhere([](int row, int) { return row == 7; });
        Board().CheckBreakHorizontalLine(7);
    };

    breakARow();
    game->Until("the hit", [&] { return !game->Find("BossAttack"); });
    // A full row of one attribute with no earlier match does 15, and a boss takes eight times
    // that, 120.
    EXPECT_EQ(before - status.hp, 8 * 15);

    breakARow();
    ASSERT_TRUE(game->Find("BossAttack"));
    boss.Owner().SetActive(false);
    game->Wait(0.1);
    EXPECT_FALSE(game->Find("BossAttack"));
}

// ---- Blocks

TEST_F(Blocks, AHitCostsDamageTimesDefenceTimesAffinityAndAtLeastOne) {
    Begin();
    // Defence 10000 halves 20 to 10. Water on fire gives 21 * 1.5 = 31.5, Electric gives 20 * 0.5
    // = 10, and a hit of 0 still costs 1.
    const struct {
        float def, damage;
        int attacker;
        float loss;
    } kCases[] = {{0, 20, Attribute::Fire, 20},
                  {10000, 20, Attribute::Wind, 10},
                  {0, 21, Attribute::Water, 31.5f},
                  {0, 20, Attribute::Electric, 10},
                  {0, 0, Attribute::Fire, 1}};
    for (const auto& each : kCases) {
        BlockStatusData status = Plain();
        status.def = each.def;
        Block& block = Put(0, 0, status);
        block.OnDamaged(each.damage, each.attacker, false);
        EXPECT_EQ(block.atkStatus.hp, status.hp - each.loss);
        // A block that is being matched takes no more damage, so the same hit again leaves the hit
        // points as they were.
        block.MatchBlock();
        block.OnDamaged(each.damage, each.attacker, false);
        EXPECT_EQ(block.atkStatus.hp, status.hp - each.loss);
        block.ReturnBlock();
    }
}

TEST_F(Blocks, ADeadBlockFreesOnlyItsOwnCellAndReturnsOnce) {
    Begin();
    Block& block = Put(0, 0);
    const Handle<IDamage> target = TargetOf(block);
    // The first hit kills, as the block has 100 hit points; the other two must not start a second
    // death.
    for (int i = 0; i < 3; ++i) block.OnDamaged(1000, Attribute::Fire, false);
    const Block& successor = Put(0, 0);
    block.DestroyBlock();
    game->Wait(0.6);
    block.ReturnBlock();
    block.OnDamaged(1000, Attribute::Fire, false);
    game->Frame();
    EXPECT_EQ(Cell(0, 0).placeBlock, &successor);
    EXPECT_EQ(std::ranges::count(Supply().blockQueueDic[Attribute::Fire], &block), 1);
    EXPECT_FALSE(block.isDie);
    // The handle was taken in the block's earlier life and must not lead to the pooled object.
    EXPECT_FALSE(target);
}

TEST_F(Blocks, TheEarliestEnemiesInRangeAreShotAndTheNextTakesAFreePlace) {
    Begin();
    BlockStatusData status = Plain();
    status.atkTargetCnt = 2;
    status.atk = 100;
    status.critical = 100;
    Stage().matchCount = 5;
    // The order of spawning decides, not the distance: the two oldest are hit for 230 each, and
    // the third, though nearest, is spared.
    NormalEnemy& first = Dummy(3, 6);
    const NormalEnemy& second = Dummy(3, 5);
    const NormalEnemy& inTheWay = Dummy(3, 4);
    const NormalEnemy& nextLane = Dummy(4, 5);
    Put(0, 3, status);
    game->Wait(1.15);
    EXPECT_THAT((std::array{Loss(first), Loss(second), Loss(inTheWay)}), ElementsAre(230, 230, 0));

    // Frees one of the two target places. The third enemy moves up to it, while the neighbouring
    // lane stays out of reach.
    first.ResetEnemy();
    game->Wait(1);
    EXPECT_THAT((std::array{Loss(second), Loss(inTheWay), Loss(nextLane)}), ElementsAre(460, 230, 0));
}

TEST_F(Blocks, OneThatLeavesTheFightTakesItsMissilesWithIt) {
    for (const auto leave : {&Block::DestroyBlock, &Block::SetEnemyBlock, &Block::ReturnBlock}) {
        Begin();
        const NormalEnemy& enemy = Dummy(3, 6);
        Block& block = Put(0, 3);
        game->Until("a missile", [&] { return game->Find("BlockMissile"); });
        (block.*leave)();
        game->Wait(2);
        EXPECT_EQ(Loss(enemy), 0);
    }
}

TEST_F(Blocks, AMissileDoesNotFollowItsTargetIntoItsNextLife) {
    Begin();
    NormalEnemy& enemy = Dummy(3, 6);
    Put(0, 3);
    game->Until("a missile", [&] { return game->Find("BlockMissile"); });
    enemy.ResetEnemy();
    // The pool must hand out the same object again, or the test would prove nothing about a
    // missile holding on to it.
    ASSERT_EQ(&Dummy(5, 6), &enemy);
    game->Wait(2);
    EXPECT_EQ(Loss(enemy), 0);
    EXPECT_FALSE(game->Find("BlockMissile"));
}

// ---- Slots

TEST_F(Slots, RefillOnlyWhenEveryLivingOneIsEmpty) {
    Begin();
    Slot(3).OnDamaged(1000, Attribute::Fire, false);
    // Slot 3 is broken and does not count. The others go from three shapes to none, and only then
    // are three dealt again.
    for (int slot = 0; slot < 3; ++slot) Offer(slot, kDot);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(StagePlayer::Look().shapes.size(), 3U - slot);
        Drop(slot, 4, slot);
        game->Wait(0.3);
    }
    EXPECT_EQ(StagePlayer::Look().shapes.size(), 3U);
    EXPECT_EQ(Slot(3).spawnerState, SpawnerState::Destroy);
}

TEST_F(Slots, TheDrawFollowsTheWeightsAndTakesADeckBlockOnceAFill) {
    PreparedAccount account = StarterAccount(1);
    account.blocks.Find("402_0_0")->level = 10;
    Begin(1, account);
    Supply().curBlockSpawnData.ConvertRandomBlockSpawnData("4", 1);
    for (ShapeBlockSpawner* slot : Supply().blockSpawnerList) slot->ReSpawnBlock();
    Supply().StartBlockSpawner();

    constexpr int kFills = 500;
    std::array<int, Attribute::kCount> inFirstSlot{};
    for (int fill = 0; fill < kFills; ++fill) {
        Supply().RefreshBlockList();
        std::array<int, Attribute::kCount> drawn{};
        const auto attOf = [](int slot) { return Slot(slot).shapeBlock->ShapeBlocks[0].block->defaultStatus.attNum; };
        for (int slot = 0; slot < 4; ++slot) ++drawn[attOf(slot)];
        // Each deck block may come once in a fill. Ground is left out of the check, because the
        // random shapes are all of it and may repeat.
        ASSERT_LE(*std::max_element(drawn.begin(), drawn.begin() + Attribute::Ground), 1);
        // Only the first slot shows the plain weights, since later draws lack the deck blocks
        // already taken.
        ++inFirstSlot[attOf(0)];
        game->Frame();
    }
    // The deck weighs 15, 6, 6 and 6; the stage's random shapes, all of ground, 24.
    EXPECT_NEAR(inFirstSlot[Attribute::Fire], kFills * 15 / 57.0, 30);
    // The weights add up to 15 + 6 + 6 + 6 + 24 = 57, so about 211 of 500 fills begin with Ground
    // and about 132 with Fire.
    EXPECT_NEAR(inFirstSlot[Attribute::Ground], kFills * 24 / 57.0, 35);
}

TEST_F(Slots, TheRefreshPriceDoublesUpToItsCapAndNeedsTheGold) {
    PreparedAccount account = StarterAccount(1);
    account.play.coin = 33'000;
    Begin(1, account);
    std::vector<int> paid;
    for (int i = 0; i < 10; ++i) {
        const int before = GameManager::UserGold();
        game->Tap("Refresh");
        paid.push_back(before - GameManager::UserGold());
    }
    // Doubling would give 12800 after 6400, so 9999 is paid. Nine payments make 32698 and leave
    // 302, too little for a tenth.
    EXPECT_THAT(paid, ElementsAre(100, 200, 400, 800, 1600, 3200, 6400, 9999, 9999, 0));
    EXPECT_EQ(game->TextOf("Gold"), "302");
}

TEST_F(Slots, OneBreaksInStepsAndTakesItsShareAndTheShapeInHand) {
    Begin();
    ASSERT_EQ(Slot(0).hp, 250);
    Offer(0, kBar);
    ASSERT_TRUE(Carry(0, 4, 0));
    std::vector<int> steps;
    // The first six hits use up the 250 hit points, and the seventh finds the slot broken and
    // changes nothing.
    for (const float damage : {10.9f, 70.0f, 10.0f, 70.0f, 10.0f, 80.0f, 80.0f}) {
        Slot(0).OnDamaged(damage, Attribute::Fire, false);
        steps.push_back(Slot(0).destroyStep);
    }
    EXPECT_THAT(steps, ElementsAre(1, 2, 2, 3, 3, 4, 4));
    EXPECT_THAT(Board().highlightingCells, testing::IsEmpty());
    game->Release();
    game->Wait(0.5);
    EXPECT_EQ(BlockCount(), 0);
    // The broken slot had 250 hit points, and the player is left with three times as much.
    EXPECT_EQ(PlayerManager::Instance()->userHp, 750);
}

}  // namespace
}  // namespace gridhold
