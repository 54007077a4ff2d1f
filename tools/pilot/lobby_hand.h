// The errands of a player between stages, each done by touch alone and each from wherever the lobby stands. Every
// screen on the way is checked. False means that a fault was recorded.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "lobby/lobby_content.h"
#include "pilot/driver.h"

namespace gridhold {

class LobbyHand {
public:
    enum class Kind { Block, Monster };

    explicit LobbyHand(Driver& game) : game_(game) {}

    // Waits for each control in turn.
    bool Tap(std::initializer_list<std::string> controls);

    // ---- Into the game, and to and from stages

    // From the title of a new device to the first stage's lesson.
    bool SignInAsGuest();
    // The next stage, or the one so many before it, up to the tap on its start button.
    bool StartStage(int stagesBack = 0);
    // From the result or the game-over panel, through whatever covers it.
    bool GoHome();

    // ---- The shop

    // The offers of an item for that currency, in the shop's order.
    static std::vector<const ShopOffer*> OffersOf(int itemID, int priceType);
    bool Buy(const ShopOffer& offer);

    // ---- The collections

    bool SummonFive(bool high);
    bool LayEgg(int nest, int eggID);
    // Waits a moment for an egg that is due.
    bool OpenEgg(int nest);
    // By so many levels, or as far as the grade and the bag allow when that is 0.
    bool LevelUp(Kind kind, const std::string& id, int levels = 0);
    bool GradeUp(Kind kind, const std::string& id, const std::vector<std::string>& resources = {});
    bool Evolve(const std::string& id);
    bool Destroy(Kind kind, const std::vector<std::string>& ids);
    // Leaves the screen open.
    bool PutInDeck(Kind kind, const std::string& id, int place);

private:
    bool OpenTab(int tab);
    bool OpenPage(Kind kind, const std::string& page);
    bool OpenInformation(Kind kind, const std::string& id);
    bool ScrollAndTap(const std::string& control);
    bool ChooseTiles(Kind kind, const std::vector<std::string>& ids);

    Driver& game_;
};

}  // namespace gridhold
