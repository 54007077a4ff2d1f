// The demands of a match mission that are still open, and the row of icons that shows them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace gridhold {

class BossMatchUI : public Component {
public:
    std::vector<int> matchMissionType;  // of LineDemand, in order
    bool isOrder = false;

    // Takes the place of any earlier demands, and draws those that are left to chance.
    void SetMatchMissionIcon(const std::vector<int>& matchType, bool inOrder);
    // Strikes off the demand that a row (0) or a column (1) meets. Gives how many are left.
    int CheckMatchMission(int dirType);

private:
    void RemoveDemand(int position);
    void MarkNextDemand();

    std::vector<Object*> matchIconObjList;
};

// The position of the open demand that a line meets, if any.
std::optional<int> DemandMetBy(int dirType, const std::vector<int>& demands, bool isOrder);

// The demands in words, as the banner that opens the mission says them: "a row, a column and any line", or in order
// "a row, then a column".
std::string LinesDemandText(const std::vector<int>& demands, bool isOrder);

// For a LineDemand: a group to dim, with an arrow named "Then" before its picture.
Object& BuildDemandIcon(Object& row, int demand);

}  // namespace gridhold
