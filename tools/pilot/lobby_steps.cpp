#include "pilot/lobby_steps.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/content.h"

namespace gridhold {

bool FollowLobbyTutorial(Driver& game, const Action& eachStep) {
    const auto arrive = [&](std::string_view name) {
        if (!game.Until(name)) return false;
        game.Wait(0.4);
        if (eachStep) eachStep();
        return true;
    };
    const auto tap = [&](std::string_view name) { return arrive(name) && game.Tap(name); };
    const auto dragToDeck = [&] {
        if (!arrive("Pick#0")) return false;
        game.Drag(game.CenterOf(*game.Find("Chosen")), game.CenterOf(*game.Find("Pick#0")->Parent()));
        return true;
    };
    const auto chapter = [&](std::string_view tab) {
        return tap(tab) && tap("tuto_next") && tap("TutoTile") && tap("use") && dragToDeck() && tap("TutoTap") &&
               tap("tuto_next");
    };
    return chapter("TutoBlockTab") && chapter("TutoMonsterTab") && tap("tuto_next");
}

bool ScrollListsToEnd(Driver& game) {
    constexpr int kMostDrags = 20;
    bool allThere = true;
    for (const ui::ElementInfo& element : ui::VisibleElements()) {
        const ui::ScrollView* list = element.object->Get<ui::ScrollView>();
        if (!list) continue;
        const Vec2 center = element.box.Center();
        const Vec2 reach{0, element.box.Size().y * 0.3f};
        for (int drag = 0; drag < kMostDrags && list->Offset() < list->MaxOffset(); ++drag) {
            game.Drag(ui::CanvasToScreen(center - reach), ui::CanvasToScreen(center + reach), 0.5);
            game.Wait(1);
        }
        allThere = allThere && list->Offset() == list->MaxOffset();
    }
    return allThere;
}

PreparedAccount FullInventoryAccount() {
    constexpr int kFull = CONSTANTS::maxInventoryCount;
    PreparedAccount account = RichAccount();
    account.play.maxBlockInventoryCount = account.play.maxMonsterInventoryCount = kFull;
    const DataTable& table = Content().dataTable;
    for (int i = 0; std::ssize(account.blocks.userBlock) < kFull; ++i) {
        const int shapeCount = static_cast<int>(table.shapeIDList.size());
        account.AddBlock(table.shapeIDList[i % shapeCount], i / shapeCount % Attribute::kCount, 1 + i % 10,
                         i % Grade::kCount);
    }
    for (int i = 0; std::ssize(account.monsters.userMonster) < kFull; ++i) {
        account.AddMonster(1 + i % static_cast<int>(table.monStatDataDic.size()), 1 + i % 10, i % Grade::kCount);
    }
    return account;
}

}  // namespace gridhold
