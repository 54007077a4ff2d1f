// The card that shows a block or a monster wherever it appears, and its parts.
#pragma once

#include <string>

#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold {
struct BlockInventoryData;
struct MonsterInventoryData;
}  // namespace gridhold

namespace gridhold::ui {
class Image;
class Text;
}  // namespace gridhold::ui

namespace gridhold::theme {

// Has the image show the shape on a square, built of that tile.
void SetBlockUISprite(ui::Image& blockImage, int shapeID, const std::string& blockSprite);
// A preview of the shape in the attribute's plain tiles.
ui::Node GetShapeBlockUI(int shapeID, int attNum, float size);

// The grade's letters on a dark plate that widens for them.
class GradeBadge : public Component {
public:
    void SetGrade(int gradeNum);

    ui::Image* gradeBg = nullptr;
    ui::Image* gradeIcon = nullptr;
};

ui::Node Badge(int gradeNum, float height = 58);

// A block's frame has the colour of its grade and a monster's that of its class.
class GradeCard : public Component {
public:
    void ShowBlock(int shapeID, int att, int gradeNum, int level);
    void ShowBlock(const BlockInventoryData& block);
    void ShowMonster(int index, int gradeNum, int level);
    void ShowMonster(const MonsterInventoryData& monster);

    ui::Image* cardBg = nullptr;
    ui::Image* picture = nullptr;  // the shape or the portrait
    ui::Image* attIcon = nullptr;  // on a monster's card only
    GradeBadge* badge = nullptr;
    ui::Text* levelTMP = nullptr;
    Object* sparkle = nullptr;
    // Hidden until the card's owner shows them.
    Object* useIcon = nullptr;    // the tick of a deck member
    Object* selectObj = nullptr;  // the frame and tick of a chosen card

private:
    void ShowFrame(int frameTone, int gradeNum, int level);
};

// Ref finds the GradeCard. The card catches touches and has no handler of its own.
ui::Node Card(Vec2 size = kGridCardSize);
// The dashed outline of a place with no card.
ui::Node EmptyCard(Vec2 size = kDeckCardSize);

}  // namespace gridhold::theme
