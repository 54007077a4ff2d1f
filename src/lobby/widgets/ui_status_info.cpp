/*
 * Builds a hidden popup of statistic rows and fills it from a block's or a monster's data. Each
 * row's value label carries a name from kValueNames; Init finds the labels by those names, and
 * Write then reaches them through the Texts enumeration. Titles are kept in a list of their own
 * and rewritten only when the language changes.
 */
#include "lobby/widgets/ui_status_info.h"

#include "engine/core/format.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

// In the order of UI_StatusInfo::Texts.
constexpr std::string_view kValueNames[] = {"AtkTMP",          "DefTMP",       "HpTMP",      "MpTMP",
                                            "AtkSpeedTMP",     "AtkRangeTMP",  "CriTMP",     "AvoidTMP",
                                            "MaxTargetCntTMP", "DiffLevelTMP", "DetLevelTMP"};
// Read by row number, like kIcons and kValueNames, so a new statistic needs an entry at the same
// place in all three and in Texts.
constexpr const char* kTitleKeys[] = {
    "atk",      "def",       "hp",           "mp",        "atkSpeed",           "atkRange",
    "critical", "avoidance", "atkTargetCnt", "blockDiff", "block_dectect_level"};
constexpr const char* kIcons[] = {"icon_sword",   "icon_shield", "icon_heart",    "icon_mana",
                                  "icon_speed",   "icon_range",  "icon_critical", "icon_dodge",
                                  "icon_targets", "icon_blocks", "icon_exp"};
constexpr float kKoreanTitleSize = 45;
constexpr float kEnglishTitleSize = 35;

ui::Node StatRow(UI_StatusInfo& info, int row) {
    return theme::Tray().Height(88).Add(theme::Icon(kIcons[row], 60).Anchor(ui::kLeft).At(20, 0),
                                        ui::Label("", kKoreanTitleSize)
                                            .Tint(theme::kPaleText)
                                            .Stretch(100, 0, 270, 0)
                                            .NoWrap()
                                            .Align(ui::kLeft)
                                            .Ref(info.statTitleTMPList),
                                        theme::Figure("")
                                            .Name(std::string(kValueNames[row]))
                                            .Size(240, 70)
                                            .Align(ui::kRight)
                                            .Anchor(ui::kRight)
                                            .At(-28, 0));
}

}  // namespace

// There is one title per row, so the list's size tells how many rows were built. Without the level
// rows it is 9, and only the first nine names are looked up, which spares two warnings about
// missing labels. The layout must have filled the list and infoPop first.
void UI_StatusInfo::Init() { Bind<ui::Text>(std::span(kValueNames).first(statTitleTMPList.size()), *infoPop); }

// Serves both kinds of data, which need only share the field names read here. The target count
// comes separately because each kind derives it differently. The popup is shown last, once these
// texts are in place.
template <class Status>
void UI_StatusInfo::Open(const char* titleKey, const Status& data, int targetCount) {
    theme::SetKey(*mainTitleTMP, titleKey);
    SetTitleLanguage();
    Write(AtkTMP, NumberText(data.atk));
    Write(DefTMP, NumberText(data.def));
    Write(HpTMP, NumberText(data.hp));
    Write(MpTMP, NumberText(data.mp));
    Write(AtkSpeedTMP, NumberText(data.atkSpeed));
    Write(AtkRangeTMP, fmt::format("{:.1f}", data.atkRange));
    Write(CriTMP, NumberText(data.critical) + "%");
    Write(AvoidTMP, NumberText(data.avoidance) + "%");
    Write(MaxTargetCntTMP, std::to_string(targetCount));
    infoPop->SetActive(true);
}

void UI_StatusInfo::OpenDetailStatusPop(const BlockStatusData& data) {
    Open("block_status", data, data.atkTargetCnt);
    // The two levels are added and counted from 1: a shape level of 2 and a piece level of 3 give
    // "LV 6".
    Write(DiffLevelTMP, fmt::format("LV {}", data.shapeLevel + data.pieceLevel + 1));
    Write(DetLevelTMP, fmt::format("LV {}", data.detectionLevel));
}

void UI_StatusInfo::OpenMonDetailStatusPop(const MonsterStatusData& data) {
    // A classNum of 0 shows as one target. The level rows are left alone, as a monster has no such
    // values here.
    Open("monster_status", data, data.classNum + 1);
}

void UI_StatusInfo::SetTitleLanguage() {
    // preLanguage starts empty, so the first opening always writes the titles; later ones skip the
    // work until the language differs.
    if (preLanguage == LanguageManager::AppLanguage()) return;
    preLanguage = LanguageManager::AppLanguage();
    for (std::size_t row = 0; row < statTitleTMPList.size(); ++row) {
        statTitleTMPList[row]->SetFontSize(LanguageManager::IsKorean() ? kKoreanTitleSize : kEnglishTitleSize);
        statTitleTMPList[row]->SetText(LanguageManager::GetString(kTitleKeys[row]));
    }
}

void UI_StatusInfo::Write(Texts place, std::string text) const {
    // A popup built without the level rows has no label for them, so GetTMP gives null and the
    // text is dropped.
    if (ui::Text* label = GetTMP(place)) label->SetText(std::move(text));
}

ui::Node StatusInfoPopup(bool withLevelRows) {
    return ui::Widget<UI_StatusInfo>([withLevelRows](UI_StatusInfo& info) {
        // The enumerators double as row numbers, and the loop includes the last one: 10 gives
        // eleven rows, 8 gives nine.
        const int lastRow = withLevelRows ? UI_StatusInfo::DetLevelTMP : UI_StatusInfo::MaxTargetCntTMP;
        ui::Node rows = ui::Column(theme::kSmallGap);
        for (int row = 0; row <= lastRow; ++row) rows.Add(StatRow(info, row));
        const theme::WindowOptions options{.onClose = [&info] { info.infoPop->SetActive(false); }, .width = 820};
        return ui::Box(
            theme::Window(options, rows).Name("StatusInfo").Hidden().Ref(info.infoPop).Ref(info.mainTitleTMP));
    });
}

}  // namespace gridhold
