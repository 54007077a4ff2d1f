#include "pilot/stage/stage_accounts.h"

#include "engine/scene/scenes.h"
#include "foundation/data/content.h"
#include "foundation/data/list_text.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/utils.h"
#include "foundation/store/game_manager.h"

namespace gridhold {

PreparedAccount StarterAccount(int stage) {
    PreparedAccount account;
    account.play.maxClearStage = std::max(stage - 1, 0);
    return account;
}

PreparedAccount FairAccount(int stage) {
    PreparedAccount account = StarterAccount(stage);
    const int level = Content().dataTable.GetStageData(stage)->sMonLevel;
    const int grade = Utils::GetGradeNumber(level);
    account.play.level = 1 + stage / 4;
    account.play.coin = 100 * stage;
    const auto grow = [&](auto& units) {
        for (auto& unit : units) {
            unit.level = level;
            unit.gradeNum = grade;
        }
    };
    grow(account.blocks.userBlock);
    grow(account.monsters.userMonster);
    account.monsters.userDeckMonster.front() =
        JoinList({account.monsters.userMonster[0].userMonID, account.monsters.userMonster[1].userMonID});
    return account;
}

bool OpenStage(Driver& game, int stage) {
    if (!GameManager::Instance() && !game.UntilScene(SceneName::kLobby)) return false;
    GameManager::Instance()->currentStage = stage;
    Time::SetScale(1);
    Scenes::Load(SceneName::kPuzzle);
    game.Frame();
    game.Wait(0.3);
    return game.Until("StartPanel/Start");
}

bool StartStage(Driver& game, int stage) { return OpenStage(game, stage) && game.Tap("StartPanel/Start"); }

}  // namespace gridhold
