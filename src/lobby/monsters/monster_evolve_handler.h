// The evolution popup. A monster of a high enough level becomes the next row of the table, for evolution items.
#pragma once

#include <array>

#include "engine/ui/node.h"
#include "foundation/data/records.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class MonsterInformation;
class Requirement;
class StatChange;

class MonsterEvolveHandler : public Component {
public:
    static constexpr int monsterEvolveItemId = ItemId::kMonsterEvolve;
    // By class. A legendary monster has no next form.
    static constexpr std::array needEvolveItemCount{10, 50, 200};
    static constexpr std::array needMonLevel{15, 50, 70};

    explicit MonsterEvolveHandler(MonsterInformation* information) : monInfo(information) {}

    // For a monster whose row can evolve.
    void OpenEvolvePop(const MonsterInventoryData& monster);
    void CloseEvolvePop() { Owner().SetActive(false); }
    void OnClickEvolutionButton();

    // A hidden window that fills its parent, named "EvolvePop".
    static ui::Node Layout(MonsterEvolveHandler& popup);

private:
    struct Form {
        ui::Image* picture = nullptr;
        ui::Image* classBg = nullptr;
        ui::Text* classTMP = nullptr;
        ui::Text* nameText = nullptr;

        ui::Node Layout(float pictureSize);
        void Show(const MonsterStatusData& row) const;
    };

    MonsterInformation* monInfo;
    MonsterStatusData monEvolData;
    int needItemCount = 0;

    Form curForm;
    Form nextForm;
    StatChange* hpRow = nullptr;
    StatChange* atkRow = nullptr;
    StatChange* defRow = nullptr;
    Requirement* needLevel = nullptr;
    Requirement* needItems = nullptr;
    ui::Button* evolutionBtn = nullptr;
};

}  // namespace gridhold
