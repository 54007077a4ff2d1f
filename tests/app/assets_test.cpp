// What the tables and the configuration name must exist, and be no other thing's asset under a second name.
// The sounds are checked beside the sound manager.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/effects/effect_ids.h"
#include "engine/render/data/book.h"
#include "engine/render/pictures.h"
#include "foundation/data/content.h"
#include "foundation/services/language_manager.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

// Fails on an asset that is missing, or that looks as one claimed before does.
class Claims {
public:
    // Two names count as copies when they come out the same pixel for pixel at 24 by 24, so a
    // difference too fine to show at that size does not tell them apart. A bitmap without any
    // bytes counts as a missing picture.
    void Picture(const std::string& name) {
        constexpr int kSide = 24;
        const Bitmap bitmap = Pictures::Rasterise(name, kSide, kSide);
        Claim(name, {bitmap.rgba.begin(), bitmap.rgba.end()});
    }

    // The look is the kind, name and options of every line of the entry, joined in order. A name
    // that the book does not have falls back to an entry without lines, whose empty look Claim
    // reports as missing. With coloursCount false the header's options are left out, so a mere
    // recolouring counts as a copy.
    void Entry(const render::Book& book, const std::string& name, bool coloursCount = true) {
        render::Problems problems;
        const render::BookEntry entry = book.Find(name, problems).value_or(render::BookEntry{});
        std::string look;
        for (const render::BookLine& line : entry.lines) look += line.kind + line.name + Written(line.options);
        // The header joins only a look that already has lines. Otherwise an entry with a header
        // and nothing below it would pass as existing.
        Claim(name, look.empty() || !coloursCount ? look : look + Written(entry.header.options));
    }

private:
    static std::string Written(const render::Palette& options) {
        std::string text;
        for (const auto& [key, value] : options) text += fmt::format(" {}={}", key, value);
        return text;
    }

    // The assertion leaves only this method, so the caller goes on to its next name, and a missing
    // asset is never stored as an owner that others could be called copies of. A name claimed
    // twice fails as a copy of itself, so callers must pass each name once.
    void Claim(const std::string& name, const std::string& look) {
        ASSERT_FALSE(look.empty()) << '"' << name << "\" does not exist";
        const auto [first, isNew] = owners_.emplace(look, name);
        EXPECT_TRUE(isNew) << name << " is a copy of " << first->second;
    }

    // From each look to the name that claimed it first. It lasts as long as its Claims object, so
    // the scope of that object decides which assets are compared with each other.
    std::map<std::string, std::string> owners_;
};

// The problems met while reading are not reported here. An entry that did not get into the book
// shows up later, when its name is claimed.
render::Book Shipped(const char* keyword, const char* folder, const char* extension) {
    render::Book book(keyword);
    render::Problems problems;
    book.AddFolder(folder, extension, problems);
    return book;
}

TEST(Assets, EveryMonsterAndBlockHasAModelOfItsOwn) {
    const render::Book models = Shipped("model", "Models", ".model");
    const GameContent& content = Content();
    Claims monsters;
    for (const auto& [index, row] : content.dataTable.monStatDataDic) {
        EXPECT_EQ(content.monsterConfig.GetMonsterObject(index), row.monID);
        EXPECT_EQ(content.monsterConfig.GetMonsterSprite(index), "portrait:" + row.monID);
        // Without the header's options, a monster that is only another one in different colours
        // fails.
        monsters.Entry(models, row.monID, /*coloursCount=*/false);
    }
    for (const NamesByAttribute& set : {content.blockConfig.puzzleBlockObjList, content.blockConfig.uiBlockObjList}) {
        // Each list has claims of its own, so a puzzle block may look like its counterpart in the
        // UI. Within a list every name and grade must differ, and there a difference in the header
        // is enough.
        Claims blocks;
        for (const std::string& name : set) {
            for (int grade = 0; grade < Grade::kCount; ++grade) blocks.Entry(models, fmt::format("{}_{}", name, grade));
        }
    }
}

TEST(Assets, EveryEffectIdHasAnEffectOfItsOwn) {
    const render::Book effects = Shipped("effect", "Effects", ".fx");
    const EffectConfig& defence = Content().defenceEffectConfig;
    const EffectConfig& monster = Content().monsterEffectConfig;
    Claims claims;
    // Both lists and the missile families below share one set of claims, so an effect named by
    // both configurations would fail as a copy of itself.
    for (const EffectConfig* config : {&defence, &monster}) {
        for (const Effect& effect : config->effectList) claims.Entry(effects, effect.effObj);
    }
    for (int att = 0; att < Attribute::kCount; ++att) {
        for (const char* family : {"missile", "missile_hit"}) claims.Entry(effects, AttributeEffect(family, att));
        for (const int id : {EffectId::LineShot(att), EffectId::Hit(att)}) EXPECT_NE(defence.GetEffect(id), "") << id;
        for (const int id : {EffectId::MonsterShot(att), EffectId::MonsterHit(att)}) {
            EXPECT_NE(monster.GetEffect(id), "") << id;
        }
    }

    // Only patterns with an effect above kLastPlainBossShot need a blast, found under the effect's
    // name with "_blast" added. The claims are new for each pattern, so this checks existence
    // alone and several patterns may share one blast.
    const auto expectBlast = [&](const auto& pattern) {
        SCOPED_TRACE(pattern.patternID);
        if (pattern.effectID <= EffectId::kLastPlainBossShot) return;
        Claims().Entry(effects, monster.GetEffect(pattern.effectID) + "_blast");
    };
    for (const auto& [id, row] : Content().dataTable.baseBossProjectileData) expectBlast(row);
    for (const auto& [id, row] : Content().dataTable.baseBossObstacleData) expectBlast(row);
    expectBlast(Content().phantomPatternConfig.tBlkProjectileInfo);
}

TEST(Assets, EveryMapThatAStageNamesIsItsOwn) {
    const render::Book maps = Shipped("map", "Maps", ".map");
    std::set<std::string> named;
    // Stages may share a map. The set keeps each name once, for a second claim of the same map
    // would fail.
    for (const auto& [stage, row] : Content().dataTable.stageDataDic) named.insert(PuzzleManager::MapName(row));
    Claims claims;
    for (const std::string& name : named) claims.Entry(maps, name, /*coloursCount=*/false);
}

TEST(Assets, EveryItemTileAndBadgeHasAPictureOfItsOwn) {
    Claims icons;
    for (const Item& item : Content().itemConfig.itemList) icons.Picture(item.itemIcon);

    // The claims start afresh for each set: a picture may return in another set, but not within
    // its own.
    const auto eachItsOwn = [](const auto& set) {
        Claims claims;
        for (const std::string& name : set) claims.Picture(name);
    };
    // For sets in which one picture may serve several places, so only its existence is checked.
    const auto eachExists = [](const auto& set) {
        for (const std::string& name : set) EXPECT_TRUE(Pictures::Exists(name)) << name;
    };
    const UIConfig& ui = Content().uiConfig;
    const ShapeBlockConfig& shapes = Content().shapeConfig;
    for (const NamesByGrade& set : {shapes.fireSprites, shapes.warterSprites, shapes.windSprites, shapes.elecSprites,
                                    shapes.groundSprites, ui.slotBg, ui.gradeIcon}) {
        eachItsOwn(set);
    }
    for (const NamesByAttribute& set : {shapes.blockSprites, ui.attIcon, ui.skillIcon}) eachItsOwn(set);
    eachItsOwn(ui.mapSprite);

    for (const auto& set : {ui.gradeSpaceBg, ui.monsterGachaCardBackImage, ui.blockGachaCardBackImage}) eachExists(set);
    for (const auto& set : {ui.attBgSprite, ui.mapTitleBg}) eachExists(set);
    eachExists(ui.classBg);
    eachExists(ui.mapLockSprite);
    for (const SkillData& skill : Content().blockSkillConfig.blockPassiveSkliiData) {
        EXPECT_TRUE(Pictures::Exists(skill.skillIcon)) << skill.skillIcon;
    }
}

TEST(Assets, EveryTextThatIsNamedExists) {
    // Starts as every key that is named, and each table strikes out those it has. A text in either
    // table is enough, and a failure prints the keys that are left.
    std::set<std::string> unfound;
    for (const auto& [stage, row] : Content().dataTable.stageDataDic) unfound.insert(row.mapNameID);
    for (const Item& item : Content().itemConfig.itemList) unfound.insert({item.name, item.explain});
    for (const SkillData& skill : Content().blockSkillConfig.blockPassiveSkliiData) {
        unfound.insert({skill.skillName, skill.skillExplain});
    }
    for (const char* path : {kLanguageDBEarly, kLanguageDBLate}) {
        const Result<std::vector<LanguageData>> table = ReadLanguageTable(path);
        // Stops here with the cause, for the keys of a table that cannot be read would otherwise
        // all be listed as unfound.
        ASSERT_TRUE(table) << table.Error().message;
        for (const LanguageData& row : *table) unfound.erase(row.key);
    }
    EXPECT_EQ(unfound, std::set<std::string>{});
}

}  // namespace
}  // namespace gridhold
