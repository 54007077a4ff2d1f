// The popup with every statistic of a block or a monster.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/node.h"
#include "foundation/data/table_rows.h"
#include "foundation/services/language_manager.h"
#include "lobby/widgets/ui_base.h"

namespace gridhold {

class UI_StatusInfo : public UI_Base {
public:
    enum Texts {
        AtkTMP,
        DefTMP,
        HpTMP,
        MpTMP,
        AtkSpeedTMP,
        AtkRangeTMP,
        CriTMP,
        AvoidTMP,
        MaxTargetCntTMP,
        DiffLevelTMP,
        DetLevelTMP,
    };

    void Init() override;
    void OpenDetailStatusPop(const BlockStatusData& data);
    void OpenMonDetailStatusPop(const MonsterStatusData& data);
    void SetTitleLanguage();

    ui::Text* mainTitleTMP = nullptr;
    std::vector<ui::Text*> statTitleTMPList;
    Object* infoPop = nullptr;

private:
    void OnCreate() override { Init(); }
    template <class Status>
    void Open(const char* titleKey, const Status& data, int targetCount);
    void Write(Texts place, std::string text) const;

    std::optional<Language> preLanguage;
};

// An unseen holder over its parent, with the hidden popup inside. A block's has the two rows of levels as well.
// Ref finds the UI_StatusInfo.
ui::Node StatusInfoPopup(bool withLevelRows);

}  // namespace gridhold
