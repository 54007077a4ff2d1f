/*
 * Finds the family whose inclusive index range holds the monster and returns a template that calls
 * that family's builder with the exact index, so one builder serves each form.
 */
#include "battle/bosses/boss_templates.h"

#include <array>

#include "battle/bosses/kinds/kinds.h"

namespace gridhold {
namespace {

// The forms of a family stand side by side in the monster table.
struct Family {
    int firstIndex;
    int lastIndex;
    void (*build)(Object& root, int monIndex);
};

constexpr std::array kFamilies{
    Family{9, 11, BuildDragonBoss},      Family{17, 19, BuildSnakeBoss},    Family{20, 22, BuildWolfBoss},
    Family{23, 25, BuildPhantomBoss},    Family{26, 28, BuildSpiderBoss},   Family{40, 42, BuildBatBoss},
    Family{43, 45, BuildHermitKingBoss}, Family{67, 69, BuildSunFloraBoss}, Family{71, 72, BuildStingBoss},
};

}  // namespace

Template BossTemplate(int monIndex) {
    for (const Family& family : kFamilies) {
        if (monIndex < family.firstIndex || monIndex > family.lastIndex) continue;
        // Capturing the family by reference is sound because kFamilies has static storage and
        // outlives each template.
        return [&family, monIndex](Object& root) { family.build(root, monIndex); };
    }
    return {};
}

}  // namespace gridhold
