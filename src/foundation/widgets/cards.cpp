/*
 * Builds the cards for blocks and monsters and fills them with content. CardLayout() makes the
 * tree once and ties its parts to the fields of a GradeCard; the Show methods then change just
 * pictures, texts, scale and visibility, so one card can show a block after a monster. ShowFrame()
 * does the part that both share. A block's picture is composed from tiles by ShapeDrawing() when
 * its name is first needed, and is found under that name afterwards.
 */
#include "foundation/widgets/cards.h"

#include <fmt/format.h>

#include "engine/render/pictures.h"
#include "engine/ui/ui.h"
#include "foundation/data/content.h"
#include "foundation/data/records.h"
#include "foundation/widgets/decorations.h"
#include "foundation/widgets/panels.h"

namespace gridhold::theme {
namespace {

// The share of a card's height below its window, as cards.art draws it.
constexpr float kStripShare = 0.22f;

// A tile is 100 wide and 118 high with its lip; neighbours overlap a little.
std::string ShapeDrawing(const ShapeBlockResource& shape, const std::string& tile) {
    // 2 less than a tile's width, which makes the overlap between neighbours.
    constexpr float kPitch = 98;
    constexpr float kLip = 20;
    // 2.75 * 98 + 20 = 289.5. Without this least side, a single tile would be blown up to fill the
    // picture; with it, the tile's width of 100 is scaled to about 35 of the picture's 100.
    constexpr float kSmallestSide = 2.75f * kPitch + kLip;
    // The pitch leaves out the end of the last tile: 2 in width and the lip in height. Three
    // columns by one row give 296 by 118.
    const Vec2 extent = Vec2(shape.cols, shape.rows) * kPitch + Vec2(2, kLip);
    const float side = std::max({extent.x, extent.y, kSmallestSide});
    // Centres the shape in its square: 296 by 118 in a side of 296 starts at 0 across and 89 down.
    const Vec2 corner = (side - extent) * 0.5f;

    // Backings and tiles are gathered apart and the backings drawn first, so the backing of one
    // cell does not cover the tile of its neighbour.
    std::string backing;
    std::string tiles;
    for (const ShapeCell& cell : shape.cells) {
        const Vec2 at = corner + Vec2(cell.col, cell.row) * kPitch;
        backing += fmt::format("<rect x='{}' y='{}' width='100' height='118' rx='14' fill='#251a45'/>", at.x, at.y);
        tiles += fmt::format("<g transform='translate({} {})'>\n+{}\n</g>", at.x, at.y, tile);
    }
    return fmt::format("<g transform='scale({})'>{}{}</g>", 100 / side, backing, tiles);
}

ui::Node Tick(Tone tone, float size) {
    return Icon(Painted("disc_button", tone), size).Add(Icon("icon_check:line=2.5", size * 0.54f).At(0, size * 0.04f));
}

ui::Node CardLayout(GradeCard& card, Vec2 size) {
    const float strip = size.y * kStripShare;
    // The smaller of two limits, so the picture fits both ways. A card of 200 by 260 has a strip
    // of 57.2, which leaves 176.8 in height, and 80% of the width is 160, so the picture is 160.
    const float pictureSize = std::min(size.x * 0.8f, size.y - strip - 26);
    const float badgeHeight = std::clamp(size.x * 0.3f, 44.0f, 58.0f);
    // Picture, attribute, sparkle, selection and use mark start hidden. Until a Show method runs,
    // the card is a plain frame with a C badge and no level text.
    return ui::Picture("card_0")
        .Size(size)
        .Ref(card.cardBg)
        .Add(Icon("", pictureSize).At(0, strip / 2 - 8).Hidden().Ref(card.picture),
             ui::Label("", size.x * 0.155f)
                 .Size(size.x - 30, strip)
                 .NoWrap()
                 .Anchor(ui::kBottom)
                 .At(0, 8)
                 .Ref(card.levelTMP),
             Icon("att_0", size.x * 0.22f).Anchor(ui::kBottomLeft).At(8, strip + 2).Hidden().Ref(card.attIcon),
             Sparkle(size.x * 0.24f).Anchor(ui::kBottomRight).At(-8, strip + 6).Hidden().Ref(card.sparkle),
             Icon("rounded:r=26", 0)
                 .Stretch()
                 .Tint(kInk.WithAlpha(0.45f))
                 .Hidden()
                 .Ref(card.selectObj)
                 .Add(Icon("rounded_frame:r=30,t=9", 0).Stretch(-4).Tint(kPrimary.Light()),
                      Tick(kPrimary, size.x * 0.46f).At(0, strip / 2 - 8)),
             Badge(Grade::C, badgeHeight).Anchor(ui::kTopLeft).At(-6, 10).Ref(card.badge),
             Tick(kAdd, 52).Anchor(ui::kTopRight).At(6, 8).Hidden().Ref(card.useIcon));
}

}  // namespace

void SetBlockUISprite(ui::Image& blockImage, int shapeID, const std::string& blockSprite) {
    const std::string name = fmt::format("shape_{}_{}", shapeID, blockSprite);
    const ShapeBlockResource* shape = Content().shapeConfig.GetShapeUI(shapeID);
    // Shape and tile together make the name, so each pair is drawn once and shared by the images
    // that show it.
    if (shape && !Pictures::Exists(name)) Pictures::Define(name, "line=3", ShapeDrawing(*shape, blockSprite));
    blockImage.SetPicture(name);
}

// The tile is chosen by attribute alone, while ShowBlock() also takes the grade into account.
// `attNum` indexes the list unchecked, so it must be one of its positions.
ui::Node GetShapeBlockUI(int shapeID, int attNum, float size) {
    return Icon("", size).Do([=](Object& icon) {
        SetBlockUISprite(*icon.Get<ui::Image>(), shapeID, Content().shapeConfig.blockSprites[attNum]);
    });
}

void GradeBadge::SetGrade(int gradeNum) {
    // In badge heights, by the number of letters. The letters' pictures are squares, which longer names fill more.
    constexpr float kPlateWidths[] = {1.02f, 1.38f, 1.74f};
    constexpr float kPictureSides[] = {0.68f, 0.85f, 1.19f};
    const int grade = std::clamp(gradeNum, 0, Grade::kCount - 1);
    // Used as an index into the two tables above, so a grade's name must have one to three
    // letters. At a height of 50, two letters give a plate 69 wide and a picture of 42.5.
    const std::size_t extraLetters = std::string_view(Grade::kNames[grade]).size() - 1;
    ui::Rect& plate = ui::RectOf(*gradeBg);
    // Taken from the plate itself, so the badge keeps its proportions at whatever height it was
    // built.
    const float height = plate.Length(ui::kY);
    plate.SetLength(ui::kX, height * kPlateWidths[extraLetters]);
    ui::RectOf(*gradeIcon).SetSize(Vec2(height * kPictureSides[extraLetters]));
    gradeBg->SetPicture(Content().uiConfig.gradeSpaceBg[grade]);
    gradeIcon->SetPicture(Content().uiConfig.gradeIcon[grade] + ":line=0");
}

ui::Node Badge(int gradeNum, float height) {
    return ui::Widget<GradeBadge>([=](GradeBadge& badge) -> ui::Node {
        return Icon("", height)
            .Ref(badge.gradeBg)
            .Add(Icon("", height).Ref(badge.gradeIcon))
            .Do([&badge, gradeNum](Object&) { badge.SetGrade(gradeNum); });
    });
}

void GradeCard::ShowBlock(int shapeID, int att, int gradeNum, int level) {
    // A block's frame follows its grade, so the grade is passed for both.
    ShowFrame(gradeNum, gradeNum, level);
    SetBlockUISprite(*picture, shapeID, Content().shapeConfig.GetBlockSprite(att, gradeNum));
    // Undoes the portrait scale, and the next line hides the attribute icon, in case the card
    // showed a monster before.
    picture->Owner().SetLocalScale(1);
    attIcon->Owner().SetActive(false);
}

void GradeCard::ShowBlock(const BlockInventoryData& block) {
    ShowBlock(block.blockStatusData.shapeID, block.blockStatusData.attNum, block.gradeNum, block.level);
}

void GradeCard::ShowMonster(int index, int gradeNum, int level) {
    // A portrait has air round its creature, which a shape's picture has not.
    constexpr float kPortraitScale = 1.14f;
    const GameContent& content = Content();
    const auto row = content.dataTable.monStatDataDic.find(index);
    // Leaves before anything is touched, so an unknown index keeps what the card showed.
    if (row == content.dataTable.monStatDataDic.end()) return;
    // A monster's frame follows its class, and the badge shows its grade.
    ShowFrame(row->second.classNum + kFirstClassTone, gradeNum, level);
    picture->SetPicture(content.monsterConfig.GetMonsterSprite(index));
    picture->Owner().SetLocalScale(kPortraitScale);
    attIcon->SetPicture(content.uiConfig.attIcon[row->second.attNum]);
    attIcon->Owner().SetActive(true);
}

void GradeCard::ShowMonster(const MonsterInventoryData& monster) {
    ShowMonster(monster.monsterStatusData.index, monster.gradeNum, monster.level);
}

void GradeCard::ShowFrame(int frameTone, int gradeNum, int level) {
    cardBg->SetPicture(Content().uiConfig.slotBg[std::clamp(frameTone, 0, Grade::kCount - 1)]);
    picture->Owner().SetActive(true);
    badge->SetGrade(gradeNum);
    levelTMP->SetText(fmt::format("LV {}", level));
    // Depends on the frame's tone, so a monster sparkles for its class and not for its grade.
    sparkle->SetActive(frameTone >= Grade::SS);
}

ui::Node Card(Vec2 size) {
    return ui::Widget<GradeCard>([size](GradeCard& card) { return CardLayout(card, size); });
}

// A bare picture without a GradeCard, so there is nothing to call a Show method on.
ui::Node EmptyCard(Vec2 size) { return ui::Picture("card_empty").Size(size); }

}  // namespace gridhold::theme
