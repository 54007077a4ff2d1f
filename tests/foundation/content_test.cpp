/*
 * Checks the shipped game data and the growth formulas applied to it. Edited wraps the resource
 * reader so that one file comes back with a single change, and the readers run on that to show
 * what they report, tolerate or drop. Other tests walk the tables behind Content() and hold them
 * to rules that span rows or files. The Growth tests build small tables by hand, so their numbers
 * do not move with the shipped data. LoggedLines has to exist before a read whose log output is
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/data/constants.h"
#include "foundation/data/content_reader.h"
#include "foundation/data/list_text.h"
#include "foundation/data/records.h"

namespace gridhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const DataTable& Table() { return Content().dataTable; }
const MonsterStatusData& Monster(int index) { return Table().monStatDataDic.at(index); }
// The monID without its last character, so "dragon3" gives "dragon". This relies on the form
// number being a single digit.
std::string Family(int index) { return Monster(index).monID.substr(0, Monster(index).monID.size() - 1); }

// The shipped files, with the first `from` in one of them replaced.
TextSource Edited(std::string file, std::string from, std::string to) {
    // The captures are copies, so the returned source can outlive the arguments. If `from` does
    // not occur in the file, find returns npos and replace throws, so an outdated case fails
    // instead of passing unedited.
    return [=](const std::string& path) {
        Result<std::string> text = Resources::Read(path);
        if (path == file) (*text).replace((*text).find(from), from.size(), to);
        return text;
    };
}

// Collects logged lines for as long as it lives. The listener holds `this`, so the destructor has
// to unhook it before the vector goes.
struct LoggedLines : std::vector<std::string> {
    LoggedLines() {
        Log::SetListener([this](Log::Level, std::string_view line) { emplace_back(line); });
    }
    ~LoggedLines() { Log::SetListener({}); }
};

TEST(Content, TheShippedFilesLoadWithoutComplaint) {
    LoggedLines logged;
    const Result<GameContent> content = ReadContent(Resources::Read);
    ASSERT_TRUE(content) << content.Error().message;
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST(Content, AFaultNamesTheFileTheRowAndTheCause) {
    using namespace ContentFile;
    // Some edits put text in front of a value: after `"rarity": 4` the old digits follow, so the
    // message is matched only up to that 4. Rows of the tab-separated files are counted with the
    // title as row 1, so the second x-0 row put under it is row 3. Turning stage 250 into 251
    // leaves a gap, and the gap is what gets reported.
    const struct {
        const char *file, *from, *to, *message;
    } cases[] = {
        {kMonsters, "\"index\": 3,", "\"index\": 3", "line 4"},
        {kMonsters, "\"index\": 3,", "\"index\": \"3\",", "row 3: index: not a whole number"},
        {kMonsters, "\"index\": 3,", "\"index\": 2,", "row 3: an earlier row has the same key"},
        {kMonsters, "\"rarity\": ", "\"rarity\": 4", "monster 1: rarity: 4"},
        {kBlocks, "\"atkRange\"", "\"range\"", "row 1: atkRange: missing"},
        {kStages, "\"sMonID\": \"", "\"sMonID\": \"999/", "stage 0: sMonID: there is no monster 999"},
        {kStages, "\"bItemCnt\": \"", "\"bItemCnt\": \"1/", "stage 0: the counts of bItemID: not as long"},
        {kStages, "\"stage\": 250", "\"stage\": 251", "stage 250: stage: has no row"},
        {kBossSummons, "\n", "\nx-0\tx\nx-0\tx\n", "row 3: an earlier row has the same key"},
        {kBossSummons, "minCount\tmaxCount", "maxCount\tminCount", "the title line"},
        {kBossMatches, "\n", "\nx-0\tx\t0\t9\t1\t1/3\tfalse\n", "pattern x-0: matchType: 3 is out of range"},
    };
    for (const auto& [file, from, to, message] : cases) {
        const Result<GameContent> content = ReadContent(Edited(file, from, to));
        ASSERT_FALSE(content) << message;
        EXPECT_THAT(content.Error().message, AllOf(HasSubstr(file), HasSubstr(message)));
    }
}

TEST(Content, ReadersDropRetiredMonstersAndTolerateEmptyCellsAndCarriageReturns) {
    DataTable table;
    // An attNum of -1 marks a monster as retired. The edit hits monster 1, so the list then starts
    // at index 2.
    ASSERT_TRUE(ParseMonsterDataTable(Edited(ContentFile::kMonsters, "\"attNum\": 1", "\"attNum\": -1"), table));
    EXPECT_EQ(table.GetTotalMonsterData().front()->index, 2);

    // The added row has a space before the 2, nothing under minCount, a carriage return at its end
    // and a blank line after it. The space is skipped, the empty cell reads as 0 and 3.5 survives
    // the carriage return next to it.
    ASSERT_TRUE(
        ParseBossData(Edited(ContentFile::kBossSummons, "\n", "\r\n300-2\t300\t 2\t1/5\t\t4\t1\t3.5\r\n\n"), table));
    const BaseBossSummonPatternData* row = table.GetBaseBossSummonData("300", 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(std::tie(row->diffLevel, row->sMonID, row->minCount, row->summonTime), std::tuple(2, "1/5", 0, 3.5f));
    EXPECT_FALSE(table.GetBaseBossSummonData("300", 1));
}

TEST(Content, ABadOrSurplusBossCellIsLoggedAndCostsOnlyItself) {
    LoggedLines logged;
    DataTable table;
    // The eight columns take the first eight cells, which leaves "more" without one. "abc" turns
    // minCount into 0, while the cells after it still land in their own columns.
    ASSERT_TRUE(ParseBossData(Edited(ContentFile::kBossSummons, "\n", "\nx-0\tx\t0\t1\tabc\t4\t1\t2\tmore\n"), table));
    const BaseBossSummonPatternData* row = table.GetBaseBossSummonData("x", 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(std::tie(row->minCount, row->maxCount, row->summonTime), std::tuple(0, 4, 2));
    const std::string place = fmt::format("SpreadSheet Error : {}: row \"x-0\": ", ContentFile::kBossSummons);
    EXPECT_THAT(logged, ElementsAre(place + "minCount: cannot read \"abc\"", place + "no column takes \"more\""));
}

TEST(Content, MonstersFormFamiliesAndFillEveryAttributeAndClass) {
    std::set<std::string> families;
    std::set<std::string> names;
    int expectedIndex = 0;
    for (const auto& [index, row] : Table().monStatDataDic) {
        SCOPED_TRACE(row.monID);
        EXPECT_EQ(index, ++expectedIndex);
        families.insert(Family(index));
        // korName and engName go into one set, so a clash between the two kinds fails as well.
        EXPECT_TRUE(names.insert(row.korName).second && names.insert(row.engName).second);
        EXPECT_LT(Table().GetMonsterStatusData(index, CONSTANTS::maxLevel, Grade::SSS)->avoidance, 100);
        EXPECT_LT(row.critical, 1);
        if (!row.canEvolve) continue;
        const MonsterStatusData& next = Monster(index + 1);
        EXPECT_EQ(std::tuple(Family(index + 1), next.attNum, next.classNum),
                  std::tuple(Family(index), row.attNum, row.classNum + 1));
    }
    EXPECT_GE(expectedIndex, 85);
    EXPECT_GE(families.size(), 28u);
    for (int att = 0; att < Attribute::kCount; ++att) {
        for (int classNum = 0; classNum < MonsterClass::kCount; ++classNum) {
            EXPECT_FALSE(Table().GetMonsterID({att}, classNum).empty()) << att << " " << classNum;
        }
    }
}

TEST(Content, WhatTheCodeNamesByNumberIsInItsPlace) {
    // Keys are indexes and values are monIDs. Indexes run without gaps, so a monster inserted in
    // the middle of the data shifts the later ones, and this map shows it.
    const std::map<int, std::string> places{{9, "dragon1"}, {11, "dragon3"}, {17, "snake1"},     {19, "snake3"},
                                            {42, "bat3"},   {45, "hermit3"}, {66, "sunflower1"}, {69, "sunflower4"},
                                            {70, "bee1"},   {72, "bee3"}};
    for (const auto& [index, model] : places) EXPECT_EQ(Monster(index).monID, model);

    // 500 * 0.5 * 0.98 = 245, so a practice monster with 244 hp at level 1 and grade C passes and
    // one with 245 does not.
    constexpr float kWeakestTutorialHit = 500 * 0.5f * 0.98f;
    for (const int practice : {66, 70, 82}) {
        EXPECT_LT(Table().GetMonsterStatusData(practice, 1, Grade::C)->hp, kWeakestTutorialHit) << practice;
        EXPECT_EQ(Monster(practice).atkType, AttackType::Melee);
    }

    const auto cells = [](int shape) { return Content().shapeConfig.GetShapeBlock(shape)->cells; };
    using C = ShapeCell;
    EXPECT_THAT(cells(402), ElementsAre(C{0, 0}, C{0, 1}, C{0, 2}, C{0, 3}));
    EXPECT_THAT(cells(404), ElementsAre(C{0, 0}, C{0, 1}, C{0, 2}, C{1, 0}));
    EXPECT_THAT(cells(406), ElementsAre(C{0, 2}, C{1, 0}, C{1, 1}, C{1, 2}));
    EXPECT_GE(Table().shapeIDList.size(), 30u);
    // The hundreds of a shape number are its cell count: 402 has four cells.
    for (const int shape : Table().shapeIDList) EXPECT_EQ(std::ssize(cells(shape)), shape / 100);
    for (const BlockData& block : StarterBlocks().userBlock) {
        EXPECT_TRUE(Table().blockStatDataDic.contains(BlockKeyOf(block.blockID)));
    }
}

TEST(Content, StagesShowEveryMapAndBossAndAwardEveryUsableItem) {
    std::set<std::pair<int, int>> maps;
    std::set<std::string> earlyBosses;
    std::set<int> hardBosses;
    std::set<int> awarded;
    for (const auto& [stage, row] : Table().stageDataDic) {
        maps.insert({row.mapAtt, row.mapType});
        // Stage 0 is exempt because 0 % 5 is 0 too; from stage 5 on, every fifth stage must name a
        // boss.
        EXPECT_TRUE(stage == 0 || stage % 5 != 0 || !row.bossID.empty()) << stage;
        for (const int boss : SplitInts(row.bossID)) {
            if (stage <= 25) earlyBosses.insert(Family(boss));
            if (row.bossDiffLevel == "3") hardBosses.insert(boss);
        }
        for (const int id : SplitInts(row.fClearItemID + "/" + row.nClearItemID)) awarded.insert(id);
    }
    EXPECT_EQ(maps.size(), 15u);
    EXPECT_EQ(earlyBosses.size(), 9u);
    // The last forms at the highest difficulty have every attack.
    EXPECT_THAT(hardBosses, testing::IsSupersetOf({11, 19, 22, 25, 28, 42, 45, 69, 72}));
    EXPECT_EQ(Content().itemConfig.itemList.size(), 19u);
    for (const Item& item : Content().itemConfig.itemList) {
        if (item.id == ItemId::kEnergy) continue;
        // The equality works in both directions: an item has to be awarded by some stage, and
        // kExpRelic by none.
        EXPECT_EQ(awarded.contains(item.id), item.id != ItemId::kExpRelic) << item.id;
    }
}

TEST(Content, BossRowsMeetWhatTheirAttacksAssume) {
    // Each key has to match its own cells, so pattern 300 at difficulty 2 is "300-2", and each
    // pattern needs a row for difficulty 2.
    const auto coversDifficulties = [](const auto& rows) {
        for (const auto& [key, row] : rows) {
            EXPECT_EQ(key, row.patternID + "-" + std::to_string(row.diffLevel));
            EXPECT_TRUE(rows.contains(row.patternID + "-2")) << key;
        }
    };
    coversDifficulties(Table().baseBossSummonPatternData);
    coversDifficulties(Table().baseBossMatchPatternData);
    for (const auto& [key, row] : Table().baseBossSummonPatternData) EXPECT_GE(row.minCount, 1) << key;
    for (const auto& [key, row] : Table().baseBossMeleePatternData) EXPECT_LE(row.detectRange, 8) << key;

    for (const auto& [index, row] : Table().baseBossPatternData) {
        SCOPED_TRACE(Monster(index).monID);
        const std::string family = Family(index);
        const BaseProjectilePatternData* firstShot = Table().GetBaseBossProjectileData(row.fPatternID);
        EXPECT_TRUE(!firstShot || firstShot->projectileType == 0);
        // For hermits pAtkCntInv has to divide 10: 2.5 leaves 0 and passes, 3 leaves 1 and fails.
        // A value of 0 gives NaN, which fails too.
        EXPECT_TRUE(family != "hermit" || std::fmod(10, row.pAtkCntInv) == 0);
        EXPECT_TRUE((family != "bee" && family != "sunflower") || SplitList(row.pPatternID).size() == 3);

        const std::vector<std::string> missions = SplitList(row.mPatternID);
        const std::vector<int> types = SplitInts(row.missionPattern);
        // A first type of -1 means that the boss has no missions, so the loop does not start.
        // Types, missions and conditions belong together by position.
        for (size_t i = 0; i < types.size() && types[0] != -1; ++i) {
            // A mission needs a row for each difficulty from its condition up to 2, so a condition
            // of 1 checks 1 and 2. Type 1 is looked up among the match rows, other types among the
            // summon rows.
            for (int diff = SplitInts(row.mDiffCondition)[i]; diff <= 2; ++diff) {
                EXPECT_TRUE(types[i] == 1 ? Table().GetBaseBossMatchData(missions[i], diff) != nullptr
                                          : Table().GetBaseBossSummonData(missions[i], diff) != nullptr);
            }
        }
    }
}

TEST(Growth, MonstersGrowInSinglePrecision) {
    DataTable table;
    // Row 1 sets classNum and rarity, while row 2 leaves both at their defaults. The fractions
    // 0.25 and 0.5 in row 2 are exact in binary and come out as 25 and 50 percent.
    table.monStatDataDic[1] = {.classNum = 1, .rarity = 2, .hp = 100, .atk = 20};
    table.monStatDataDic[2] = {
        .hp = 1, .mp = 5, .atk = 2, .def = 3, .critical = 0.25f, .avoidance = 0.5f, .atkSpeed = 1};

    const MonsterStatusData rare = *table.GetMonsterStatusData(1, 10, Grade::A);
    EXPECT_EQ(std::tie(rare.hp, rare.atk), std::tuple(2261, 1281));
    const MonsterStatusData plain = *table.GetMonsterStatusData(2, 10, Grade::C);
    EXPECT_EQ(std::tie(plain.hp, plain.atk, plain.def, plain.mp, plain.atkSpeed, plain.critical, plain.avoidance),
              std::tuple(601, 352, 103, 5, 1, 25, 50));
    // Same row and level as `plain`, so the gaps come from the grade alone: mp 5 to 105, atkSpeed
    // 1 to 2, critical 25 to 85, avoidance 50 to 65.
    const MonsterStatusData top = *table.GetMonsterStatusData(2, 10, Grade::SSS);
    EXPECT_EQ(std::tie(top.mp, top.atkSpeed, top.critical, top.avoidance), std::tuple(105, 2, 85, 65));
    EXPECT_FALSE(table.GetMonsterStatusData(3, 1, Grade::C));
    EXPECT_FALSE(table.GetMonsterStatusData(1, 1, Grade::kCount));
}

TEST(Growth, BlocksGainTargetsAndSpeedByLevelBand) {
    DataTable table;
    table.blockStatDataDic["101_1"] = {.attNum = 1, .hp = 0.5f, .atk = 10, .avoidance = 0.125f, .atkRange = 9};
    table.blockStatDataDic["507_1"] = {.shapeLevel = 4, .pieceLevel = 1, .attNum = 1};
    table.blockStatusConfig[1] = {10,    2, 1, {0, 0, 0, 0.25f}, {1, 1, 1, 2}, {0.5f, 0, 0, 0, 1}, {1, 2, 3, 4, 5},
                                  0.125f};

    const BlockStatusData low = *table.GetBlockStatusData("101_1", 39, Grade::S);
    EXPECT_EQ(std::tie(low.hp, low.atk, low.def, low.mp, low.atkRange, low.avoidance),
              std::tuple(1171, 244, 117, 45, 12, 50));
    EXPECT_EQ(table.GetBlockStatusData("507_1", 1, Grade::C)->hp, 22);
    // Level, then targets, detection, speed and critical.
    const int bands[][5] = {
        {39, 1, 2, 2, 25}, {40, 2, 2, 3, 75}, {120, 4, 3, 5, 25}, {199, 5, 4, 6, 25}, {200, 6, 4, 7, 125}};
    // Targets rise by one for each 40 levels: 39 / 40 + 1 = 1, 120 / 40 + 1 = 4, 200 / 40 + 1 = 6.
    // The critical bonus belongs to its band and does not add up: 25 becomes 75 at level 40
    // through the 0.5, is 25 again at 120, and reaches 125 at 200 through the 1.
    for (const auto& [level, targets, detection, speed, critical] : bands) {
        const BlockStatusData block = *table.GetBlockStatusData("101_1", level, Grade::S);
        EXPECT_EQ(std::tie(block.atkTargetCnt, block.detectionLevel, block.atkSpeed, block.critical),
                  std::tie(targets, detection, speed, critical));
    }
    EXPECT_FALSE(table.GetBlockStatusData("101_0", 1, Grade::C));
}

}  // namespace
}  // namespace gridhold
