// The monster book: every monster there is, by class, each in shadow until the player has once owned it.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/node.h"
#include "foundation/data/table_rows.h"
#include "foundation/services/language_manager.h"

namespace gridhold {

namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

class MonsterBookSlot : public Component {
public:
    void SetMonsterBookSlot(const MonsterStatusData& row);
    // Lifts the dimming, for good.
    void OpenMonsterBlookSlot();
    void SetMonsterName();
    bool IsOpen() const { return !dimmed->IsActiveSelf(); }

    static ui::Node Layout(MonsterBookSlot& slot);

    MonsterStatusData monData;

private:
    ui::Image* slotFrame = nullptr;
    ui::Image* attIcon = nullptr;
    ui::Image* monImage = nullptr;
    ui::Text* nameText = nullptr;
    ui::Text* numberText = nullptr;
    Object* dimmed = nullptr;
};

class MonsterBookHandler : public Component {
public:
    // Brings the entries up to date, having made them the first time.
    void OpenMonsterCollection();

    static ui::Node Layout(MonsterBookHandler& book);

private:
    void LoadMonsterBookList();
    void LoadCollectionData();
    void CheckLanguage();

    std::vector<Object*> monBookSlotParents;  // by class
    std::vector<MonsterBookSlot*> monBookSlotList;
    std::optional<Language> uiLanguage;  // of the names
    ui::Slider* progressBar = nullptr;
    ui::Text* progressText = nullptr;
};

}  // namespace gridhold
