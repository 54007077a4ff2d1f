/*
 * Keeps the open demands of a match mission in step with their icons, and puts demands into words.
 * Setting the mission settles what was left to chance, so the text has to be made from the stored
 * demands afterwards. Each broken line strikes off at most one demand, the one that DemandMetBy
 * finds, and the count that comes back tells the caller when none is left.
 */
#include "battle/bosses/boss_match_ui.h"

#include "battle/bosses/boss_patterns.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/services/language_manager.h"

namespace gridhold {
namespace {

constexpr float kWaitingDemandAlpha = 0.7f;

// By LineDemand.
constexpr std::array<const char*, LineDemand::kCount> kOneLine{"lines_any", "lines_row", "lines_column"};
constexpr std::array<const char*, LineDemand::kCount> kSomeLines{"lines_anys", "lines_rows", "lines_columns"};
// Lines of a kind are said together, the particular ones first.
constexpr std::array kSayingOrder{LineDemand::Row, LineDemand::Column, LineDemand::Any};

// The last separator differs: three items with ", " and " and " give "a, b and c", two give "a and
// b", and a single item gets no separator at all.
std::string Listed(const std::vector<std::string>& items, const std::string& between, const std::string& beforeLast) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) list += i + 1 == items.size() ? beforeLast : between;
        list += items[i];
    }
    return list;
}

}  // namespace

// Each demand indexes kOneLine directly, so one left to chance must have been drawn before. In
// order, repeats are named one by one; otherwise they are counted by kind, and {Row, Any, Row}
// becomes two rows and any line.
std::string LinesDemandText(const std::vector<int>& demands, bool isOrder) {
    using Texts = LanguageManager;
    std::vector<std::string> items;
    if (isOrder) {
        for (const int demand : demands) items.push_back(Texts::GetString(kOneLine[demand]));
        const std::string then = Texts::GetString("lines_then");
        return Texts::GetString("boss_narr_lines_in_order", {Listed(items, then, then)});
    }
    for (const int kind : kSayingOrder) {
        const auto count = std::ranges::count(demands, kind);
        if (count == 1) items.push_back(Texts::GetString(kOneLine[kind]));
        if (count > 1) items.push_back(Texts::GetString(kSomeLines[kind], {std::to_string(count)}));
    }
    return Texts::GetString("boss_narr_lines", {Listed(items, ", ", Texts::GetString("lines_and"))});
}

// Gives the earliest match, so a row against {Any, Row} takes the Any and leaves the Row. In order
// only the first demand is tested: a column (1) against {Row, Column} meets nothing.
std::optional<int> DemandMetBy(int dirType, const std::vector<int>& demands, bool isOrder) {
    for (int i = 0; i < std::ssize(demands); ++i) {
        if (demands[i] == LineDemand::Any || demands[i] == LineDemand::Row + dirType) return i;
        if (isOrder) break;
    }
    return std::nullopt;
}

void BossMatchUI::SetMatchMissionIcon(const std::vector<int>& matchType, bool inOrder) {
    while (!matchMissionType.empty()) RemoveDemand(0);
    isOrder = inOrder;
    for (const int entry : matchType) {
        const int demand = entry == LineDemand::Random ? Random::Range(0, LineDemand::kCount) : entry;
        matchMissionType.push_back(demand);
        matchIconObjList.push_back(&BuildDemandIcon(Owner(), demand));
    }
    MarkNextDemand();
}

int BossMatchUI::CheckMatchMission(int dirType) {
    if (const std::optional<int> met = DemandMetBy(dirType, matchMissionType, isOrder)) {
        RemoveDemand(*met);
        MarkNextDemand();
        tween::PunchScale(Owner(), Vec3{0.25f}, 0.3f, 5);
    }
    return static_cast<int>(matchMissionType.size());
}

// Both lists lose the same position, so that an icon and its demand keep one index.
void BossMatchUI::RemoveDemand(int position) {
    matchIconObjList[position]->SetActive(false);
    matchIconObjList[position]->Destroy();
    matchIconObjList.erase(matchIconObjList.begin() + position);
    matchMissionType.erase(matchMissionType.begin() + position);
}

// Where the order matters, all but the next demand wait dimmed, each behind an arrow.
void BossMatchUI::MarkNextDemand() {
    for (Object* icon : matchIconObjList) {
        const bool waits = isOrder && icon != matchIconObjList.front();
        icon->Get<ui::Group>()->SetAlpha(waits ? kWaitingDemandAlpha : 1);
        icon->Find("Then")->SetActive(waits);
    }
}

}  // namespace gridhold
