/*
 * Plays the parts one after another, switching each on before it emits the signal that starts its
 * cues, and then leaves for the next scene.
 */
#include "foundation/flow/intro_manager.h"

#include "engine/scene/object.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/store/data_manager.h"

namespace gridhold {

Routine IntroManager::IntroCoro() {
    for (step = 0; step < aniTime.size(); ++step) {
        // Needs at least as many parts in the array as aniTime has entries.
        IntroPart& part = *curAnimatorArray[step];
        part.Owner().SetActive(true);
        part.played.Emit();
        co_await WaitForSeconds(aniTime[step]);
    }
    // A highest cleared stage below zero marks an account that has cleared none, and it goes
    // straight to a puzzle instead of the lobby.
    const bool isNewAccount = DataManager::Instance()->myPlayData.maxClearStage < 0;
    LoadingManager::LoadScene(isNewAccount ? SceneName::kPuzzle : SceneName::kLobby);
}

}  // namespace gridhold
