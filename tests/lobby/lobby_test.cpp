/*
 * Plays the lobby on a headless host by tapping named controls, dragging and letting time pass,
 * then checks the texts on screen, the play data and the managers behind them. Most tests open the
 * lobby with a prepared account, follow a route of controls with Tap and read the outcome through
 * the fixture's game object or Play(). ComeBack quits and launches again, so values read after it
 * show what outlives a run. Routes depend on their order, because a control is reached from the
 * page or popup that the tap before it left open.
 */
#include <fmt/format.h>

#include <set>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "foundation/services/popup_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/theme.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "pilot/faulty_backend.h"
#include "pilot/faulty_services.h"
#include "pilot/lobby_steps.h"
#include "pilot/stage/stage_player.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using testing::IsEmpty;

// In seconds, the unit that Tired, ComeBack and Sleep work in.
constexpr int kHour = 3600;

class LobbyTest : public GameTest {
protected:
    // Looks the data up through the singleton at each call, so no test has to keep a reference
    // across a relaunch. The result is live: a test that compares with an earlier state must copy
    // it first.
    static UserPlayData& Play() { return DataManager::Instance()->myPlayData; }

    // Three cleared stages put stage 4 on offer, and the test of the boxes reads row 4 of the
    // stage table for that reason.
    static PreparedAccount Holding(int gold, int gems) { return {{.coin = gold, .gem = gems, .maxClearStage = 3}}; }

    // Places the last charge the given number of seconds before the host's start time. A negative
    // number puts it in the future, as when a device's clock was set back.
    static PreparedAccount Tired(int energy, int secondsAgo) {
        const UtcTime since = HeadlessHost::kDefaultStart - std::chrono::seconds(secondsAgo);
        return {{.energy = energy, .maxClearStage = 3, .energyChargeTime = UtcText(since)}};
    }

    // Waits for each control before tapping it, since popups and pages may take some frames to
    // appear. A control that does not turn up is skipped by the && and the loop goes on with the
    // next one.
    void Tap(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) game->Until(control) && game->Tap(control);
    }

    // The sleep lies between quitting and launching, so it counts as time away and not as time
    // spent in the lobby. With 0 it is a plain restart, which shows what was kept.
    void ComeBack(double secondsAway = 0) {
        game->Quit();
        game->Sleep(secondsAway);
        game->Launch();
        game->UntilScene("Lobby");
        game->Wait(0.5);
    }
};

TEST_F(LobbyTest, ATabOpensSwitchesAndClosesAndOnlyAPageHidesTheMap) {
    OpenLobby();
    struct Step {
        const char* control;
        int tab;
        bool mapShows;
    };
    // Each step starts from what the one before it left. The second tap on tab_block finds its own
    // page open and closes it, giving tab -1, while Gold/Plus finds the shop already open by
    // Gems/Plus and must leave it open. The stage tab counts as open although the map stays
    // visible.
    for (const Step step : {Step{"tab_shop", 0, false}, Step{"tab_stage", 2, true}, Step{"tab_block", 1, false},
                            Step{"tab_block", -1, true}, Step{"Gems/Plus", 0, false}, Step{"Gold/Plus", 0, false},
                            Step{"Shop/Close", -1, true}}) {
        game->Tap(step.control);
        const LobbyUIManager& lobby = *LobbyUIManager::Instance();
        EXPECT_EQ(lobby.targetIndex, step.tab) << step.control;
        EXPECT_EQ(Camera::Main() != nullptr, step.mapShows) << step.control;
        // Guards against a page left active beneath another: one panel while a tab is open, none
        // at -1.
        EXPECT_EQ(std::ranges::count_if(lobby.uiPanelArr, &Object::IsActive), step.tab < 0 ? 0 : 1) << step.control;
    }
}

TEST_F(LobbyTest, TheRaisedTabCoversNothingOfItsPageAtEitherEndOfItsLists) {
    OpenLobby();
    // Each tab with the sub-pages that it shows in turn; "" is the page as it opens.
    const std::pair<const char*, std::vector<std::string_view>> tabs[] = {
        {"tab_shop", {"shop_currency", "shop_summon", "shop_growth"}},
        {"tab_block", {"tab_deck", "tab_summon"}},
        {"tab_stage", {""}},
        {"tab_monster", {"tab_deck", "tab_hatch"}}};
    const Object& bar = *game->Find("TabBar");
    for (const auto& [tab, pages] : tabs) {
        Tap({tab});
        // Measured after the tap, while this tab is the open one. The box is then extended upward
        // by the raised height, because the part that sticks out of the bar is what could cover a
        // page.
        const Box2 button = ui::RectOf(*game->Find(tab)).CanvasBox();
        const Box2 raised{button.min, button.max + Vec2(0, theme::kRaisedTabHeight)};
        const auto expectUncovered = [&](std::string_view page, std::string_view where) {
            for (const ui::ElementInfo& element : ui::VisibleElements()) {
                // A list's own frame and a page's background may reach under the bar; what they hold may not.
                const bool frame =
                    element.kind == ui::ElementInfo::Kind::Scroll || element.box.Size().x >= ui::CanvasSize().x;
                if (frame || element.object->IsWithin(bar)) continue;
                EXPECT_FALSE(element.box.Overlaps(raised)) << tab << " " << page << " " << where << ": "
                                                           << element.object->name << " \"" << element.text << "\"";
            }
        };
        // Both ends of the lists are checked, as an element that clears the tab at rest can still
        // stop beneath it once its list is scrolled to the end.
        for (const std::string_view page : pages) {
            if (!page.empty()) Tap({page});
            expectUncovered(page, "at rest");
            EXPECT_TRUE(ScrollListsToEnd(*game));
            expectUncovered(page, "at the end");
        }
    }
}

TEST_F(LobbyTest, TheCameraFollowsADragOnTheMapWithinItsRangeButNotOneOnAControl) {
    OpenLobby();
    const auto cameraX = [] { return Camera::Main()->Owner().Position().x; };
    // This drag begins on the settings button, so the control takes it and the camera has to stay
    // at exactly 0. The next one begins on open map and moves left, which sends the camera right.
    game->Drag(game->CenterOf(*game->Find("settings")), {100, 600});
    EXPECT_EQ(cameraX(), 0);
    game->Drag({400, 500}, {300, 500});
    EXPECT_GT(cameraX(), 1);
    // Three long drags are meant to reach the end of the range. The same drag once more must then
    // change nothing at all, which is why the comparison is exact.
    for (int i = 0; i < 3; ++i) game->Drag({500, 500}, {40, 500});
    const float limit = cameraX();
    game->Drag({500, 500}, {40, 500});
    EXPECT_EQ(cameraX(), limit);
}

TEST_F(LobbyTest, OpeningMakesUpForTheTimeAway) {
    struct Case {
        PreparedAccount account;
        const char* shown;
        const char* clock;
    };
    const PreparedAccount neverTimed{{.energy = 20, .maxClearStage = 3}};
    // One energy returns every 120 seconds: 250 seconds add 2 to 25, giving 27. From 49, 500
    // seconds would add 4, but charging stops at 50 and a full bar shows no clock. An amount
    // already above the maximum is kept at 60, and a charge time in the future or none at all adds
    // nothing and starts a full two minutes.
    for (const Case& each : {Case{Tired(25, 250), "27/50", "2 : 00"}, Case{Tired(49, 500), "50/50", ""},
                             Case{Tired(60, kHour), "60/50", ""}, Case{Tired(20, -kHour), "20/50", "2 : 00"},
                             Case{neverTimed, "20/50", "2 : 00"}}) {
        OpenLobby(each.account);
        EXPECT_EQ(game->TextOf("Energy"), each.shown);
        EXPECT_EQ(game->TextOf("EnergyClock"), each.clock) << each.shown;
    }
}

TEST_F(LobbyTest, AnHourIsWorthThirtyEnergyAsleepInTheLobbyOrAwayAndOnlyOnce) {
    PreparedAccount account = Tired(5, 0);
    // The higher maximum leaves room for two whole hours: 5 + 30 = 35, then 65. Only the third
    // hour is cut, at 80 instead of 95.
    account.play.maxEnergy = 80;
    OpenLobby(account);
    // Holds back the server's time, so the hour asleep has to be credited with that answer coming
    // late.
    game->Backend().Delay(BackendOp::ServerTime, 30);
    game->Sleep(kHour);
    game->Wait(1);
    EXPECT_EQ(game->TextOf("Energy"), "35/80");
    ComeBack(kHour);
    EXPECT_EQ(game->TextOf("Energy"), "65/80");
    // A relaunch with no time away must add nothing; a charge time left where it was would pay the
    // same hour again.
    ComeBack();
    EXPECT_EQ(game->TextOf("Energy"), "65/80");
    game->Sleep(kHour);
    game->Wait(0.2);
    EXPECT_EQ(game->TextOf("Energy"), "80/80");
    EXPECT_FALSE(game->Sees("EnergyClock"));
}

TEST_F(LobbyTest, AnOfferIsBoughtWithEnoughAndRefusedWithTooLittle) {
    OpenLobby(Holding(2200, 150));
    // The offer takes 2000 of the 2200 gold, so the 200 left over are too little for the same
    // offer a moment later.
    Tap({"tab_shop", "shop_growth", "Offer2001x5", "shop_buy"});
    EXPECT_EQ(game->TextOf("Gold"), "200");
    EXPECT_TRUE(game->Find("EarnEffect"));
    game->Wait(1.1);
    EXPECT_FALSE(game->Find("EarnEffect"));

    Tap({"Offer2001x5"});
    EXPECT_TRUE(game->Reads("Not enough gold"));
    Tap({"PopupConsume"});
    EXPECT_FALSE(game->Sees("BuyPanel"));

    // Bought energy may pass the maximum that stops charging: 50 more on a full bar read as
    // 100/50, and the relaunch below must not cut it back.
    Tap({"Energy/Plus", "Offer1003x50", "shop_buy"});
    EXPECT_EQ(game->TextOf("Energy"), "100/50");
    ComeBack();
    EXPECT_EQ(Play().coin, 200);
    EXPECT_EQ(Play().gem, 0);
    EXPECT_EQ(Play().energy, 100);
    EXPECT_EQ(Play().ItemCount(ItemId::kExpSmall), 5);
}

TEST_F(LobbyTest, ThePriceOfAShortageLeadsToWhatSellsThatCurrency) {
    OpenLobby(Tired(4, 0));
    // Declining keeps the player on the stage page. Accepting the same popup opens the shop at the
    // energy offer, and the later shortage from AddGroup leads to the gem packs instead.
    Tap({"lobby_play", "stage_start", "PopupNo"});
    EXPECT_FALSE(game->Sees("Shop"));
    Tap({"stage_start", "PopupConsume"});
    game->Wait(0.5);
    EXPECT_TRUE(game->Sees("Offer1003x50"));
    Tap({"tab_block", "AddGroup", "PopupConsume"});
    game->Wait(0.5);
    EXPECT_TRUE(game->Sees("GemPack0"));
}

TEST_F(LobbyTest, GoodsAreNeverHadForGemsAlreadySpent) {
    OpenLobby(Holding(0, 500));
    Tap({"tab_shop", "shop_summon", "Offer5002x1"});
    // Takes a gem away while the buy panel is already open. The balance therefore has to be
    // checked again at the moment of buying: 499 gems are refused, and neither gems nor eggs
    // change.
    LobbyUIManager::Instance()->EarnGem(-1);
    Tap({"shop_buy"});
    EXPECT_TRUE(game->Reads("Not enough gems"));
    EXPECT_EQ(Play().gem, 499);
    EXPECT_EQ(Play().ItemCount(ItemId::kRareEgg), 0);

    LobbyUIManager::Instance()->EarnGem(1);
    Tap({"PopupNo", "Offer5002x1"});
    // Closes the shop from code with the buy panel still open. The next opening must show neither
    // that panel nor the summon page, but start again at the gem packs.
    LobbyUIManager::Instance()->CloseTabUI();
    Tap({"tab_shop"});
    EXPECT_FALSE(game->Sees("BuyPanel"));
    EXPECT_TRUE(game->CanTap("GemPack0"));
}

TEST_F(LobbyTest, ADragFromATileScrollsTheShopAndBuysNothing) {
    OpenLobby();
    Tap({"tab_shop"});
    Object& tile = *game->Find("GemPack4");
    const Vec2 before = game->CenterOf(tile);
    game->Drag(before, before + Vec2(0, 120));
    game->Wait(0.5);
    // The tile has to follow most of the 120 units. No popup may be open afterwards, since a tap
    // on a pack would have opened the one that asks for confirmation.
    EXPECT_GT(game->CenterOf(tile).y, before.y + 80);
    EXPECT_EQ(tile.LocalScale().x, 1);
    EXPECT_FALSE(PopupManager::Instance()->IsOn());
}

TEST_F(LobbyTest, AGemPackIsBoughtCancelledAndDeliveredOnceAfterTheAppDies) {
    OpenLobby(Holding(0, 0));
    // The game's own question comes first, then the store's dialog, then a closing popup, which
    // also follows a cancelled purchase.
    Tap({"tab_shop", "GemPack0", "PopupYes", "StoreBuy", "PopupOK"});
    EXPECT_EQ(game->TextOf("Gems"), "2000");
    Tap({"GemPack1", "PopupYes", "StoreCancel", "PopupOK"});
    EXPECT_EQ(game->TextOf("Gems"), "2000");

    Tap({"GemPack1", "PopupYes"});
    // Set once the store's dialog has been requested, so that the answer to StoreBuy is what comes
    // late and the app can quit before it.
    game->Store().delayFrames = 600;
    Tap({"StoreBuy"});
    // If the gems were here already, the relaunch would prove nothing about a late delivery. The
    // second pack is worth 6000, so the total becomes 8000 once and stays there after another
    // relaunch.
    ASSERT_EQ(Play().gem, 2000);
    ComeBack();
    Tap({"PopupOK"});
    EXPECT_EQ(game->TextOf("Gems"), "8000");
    ComeBack();
    EXPECT_EQ(game->TextOf("Gems"), "8000");
}

TEST_F(LobbyTest, AGemPacksPriceFillsInWhenTheStoreAnswers) {
    // The delay is set right after the launch, before the lobby is reached, so the shop opens
    // while the price is still unknown and shows dots in its place.
    Launch(RichAccount()).Store().delayFrames = 120;
    game->UntilScene("Lobby");
    Tap({"tab_shop"});
    EXPECT_EQ(game->TextOf("GemPack0/Price"), "...");
    game->Wait(2);
    EXPECT_THAT(game->TextOf("GemPack0/Price"), testing::EndsWith(" USD"));
}

TEST_F(LobbyTest, StagesAreBrowsedFromTheFirstToOneLockedStage) {
    struct Case {
        int cleared;
        std::vector<const char*> taps;
        int stage;
        const char* controls;  // previous, next and start
    };
    // The lobby opens at the stage after the last cleared one, and browsing goes one locked stage
    // further. With 0 cleared it opens at 1, and Next leads to 2, which is locked and offers no
    // Next. Stage 250 is the last: with 249 cleared it can be started but has no Next, and with
    // 250 cleared it is still the one shown.
    for (const Case& each :
         {Case{0, {}, 1, "-NS"}, Case{0, {"Next"}, 2, "P--"}, Case{0, {"Next", "Previous"}, 1, "-NS"},
          Case{248, {"Next"}, 250, "P--"}, Case{249, {}, 250, "P-S"}, Case{250, {"Previous"}, 249, "PNS"}}) {
        OpenLobby({{.maxClearStage = each.cleared}});
        Tap({"tab_stage"});
        for (const char* control : each.taps) game->Tap(control);
        // Each control keeps its place in the three letters and a dash means that it cannot be
        // tapped, so "P--" is a locked stage with only the way back.
        const std::string controls{game->CanTap("Previous") ? 'P' : '-', game->CanTap("Next") ? 'N' : '-',
                                   game->CanTap("stage_start") ? 'S' : '-'};
        EXPECT_EQ(controls, each.controls) << each.cleared;
        EXPECT_EQ(game->Sees("Stages/Lock"), controls.back() == '-');
        EXPECT_EQ(GameManager::Instance()->currentStage, each.stage);
        EXPECT_THAT(game->TextOf("StageTitle"), testing::StartsWith(fmt::format("{}. ", each.stage)));
        EXPECT_EQ(game->TextOf("Waves"),
                  fmt::format("Max Wave: 0/{}", Content().dataTable.GetStageData(each.stage)->totalWave));
    }
}

TEST_F(LobbyTest, AStageCostsEnergyAndOnlyAFullBarStartsTheClock) {
    OpenLobby(Tired(9, 0));
    Tap({"tab_stage", "stage_start"});
    EXPECT_TRUE(game->Reads("Not enough energy"));
    EXPECT_EQ(Play().energy, 9);

    // A bar at or above its maximum has no clock running, so paying from 55 must set a new charge
    // time; with the old one, the hour before would count as charging. From 30 the clock already
    // runs, and restarting it would cost the player the seconds gained.
    for (const PreparedAccount& account : {Tired(55, kHour), Tired(30, 10)}) {
        OpenLobby(account);
        Tap({"tab_stage", "stage_start"});
        game->UntilScene("PuzzleScene");
        EXPECT_EQ(Play().energy, account.play.energy - CONSTANTS::startEnergyPrice);
        // Compares two conditions: the time has changed exactly when the account started with a
        // full bar.
        EXPECT_EQ(Play().energyChargeTime != account.play.energyChargeTime, account.play.energy >= Play().maxEnergy);
    }
}

TEST_F(LobbyTest, AClearedStageLeadsBackToALobbyThatOffersTheNext) {
    PreparedAccount account = RichAccount();
    // Stage 2 is thus the one played, and after its clear the lobby must offer stage 3.
    account.play.maxClearStage = 1;
    OpenLobby(account);
    Tap({"lobby_play", "stage_start"});
    game->UntilScene("PuzzleScene");
    game->Wait(0.5);
    Tap({"StartPanel/Start"});
    ASSERT_EQ(StagePlayer(*game).PlayToTheEnd(), StagePlayer::Outcome::Clear);
    game->Wait(4);
    Tap({"Lobby"});
    ASSERT_TRUE(game->UntilScene("Lobby"));
    Tap({"lobby_play"});
    EXPECT_THAT(game->TextOf("StageTitle"), testing::StartsWith("3. "));
    EXPECT_GT(Play().coin, account.play.coin);
    EXPECT_EQ(game->TextOf("Gold"), std::to_string(Play().coin));
}

TEST_F(LobbyTest, BoxesStampsAndQuestsShowThingsAndGrantNothing) {
    OpenLobby(Holding(0, 0));
    // A copy, because Play() returns the live data that the last line compares with it.
    const UserPlayData before = Play();
    Tap({"daily", "Day1", "Day7"});
    EXPECT_FALSE(game->CanTap("Day1"));
    Tap({"Daily/Close", "quests", "quest_week", "quest_boss/quest_check"});
    EXPECT_EQ(game->TextOf("quest_boss/quest_check"), "Done");
    // A tap inside the window, even on an entry, leaves it open; the tap at a point outside it
    // closes it.
    game->TapAt(game->CenterOf(*game->Find("quest_level")));
    EXPECT_TRUE(game->Sees("Quests"));
    game->TapAt({270, 120});
    EXPECT_FALSE(game->Sees("Quests"));
    EXPECT_FALSE(game->Sees("DailyAlarm") || game->Sees("QuestAlarm"));

    Tap({"tab_stage"});
    std::set<int> seen;
    // A box shows one of its hidden items at a time, so the IDs are gathered over twelve openings;
    // the set drops repeats.
    for (int i = 0; i < 12; ++i) {
        Tap({"stage_boxes", "Box0"});
        seen.insert(game->Find("Popup")->GetInChildren<ItemSlot>()->itemID);
        Tap({"PopupOK"});
    }
    const StageData& row = *Content().dataTable.GetStageData(4);
    const std::vector<ItemData> hidden = ItemsOf(row.bItemID, row.bItemCnt);
    EXPECT_THAT(seen, testing::UnorderedElementsAre(hidden[0].id, hidden[1].id, hidden[2].id));
    EXPECT_EQ(Play(), before);
}

TEST_F(LobbyTest, TheCheckInPaysOnceOnADevice) {
    OpenLobby(Holding(0, 0));
    // The second tap finds the reward already taken, so the gold stays at 10. The check after the
    // relaunch shows that this is remembered beyond one run.
    Tap({"daily", "daily_check", "daily_check"});
    EXPECT_EQ(game->TextOf("Gold"), "10");
    ComeBack();
    Tap({"daily", "daily_check"});
    EXPECT_EQ(game->TextOf("Gold"), "10");
}

TEST_F(LobbyTest, TheBagFollowsCountsAndDropsWhatIsUsedUp) {
    PreparedAccount account = Holding(0, 0);
    account.play.itemList = {{ItemId::kExpSmall, 3}, {ItemId::kNormalEgg, 1}};
    OpenLobby(account);
    Tap({"bag", "Bag/Item5001"});
    EXPECT_TRUE(game->Reads("Normal Egg"));
    Tap({"Bag/Item2001"});
    EXPECT_FALSE(game->Reads("Normal Egg"));

    Tap({"Bag/Close"});
    // Changes the counts while the bag is closed, so the next opening has to catch up: 3 - 1
    // leaves 2 in the same slot, and the egg's slot disappears at 0. The name with #1 would find a
    // second slot of the same item.
    DataManager::Instance()->ConsumeItemList({{ItemId::kExpSmall, 1}, {ItemId::kNormalEgg, 1}});
    Tap({"bag"});
    EXPECT_EQ(game->TextOf("Bag/Item2001"), "2");
    EXPECT_FALSE(game->Find("Bag/Item2001#1"));
    EXPECT_FALSE(game->Find("Bag/Item5001"));
}

TEST_F(LobbyTest, ASwitchOfLanguageLeavesNoLabelBehind) {
    // Walks a fixed route through the screens and gathers the Korean texts seen after each tap.
    // The route closes what it opens, the second tab_stage included, so it can be walked twice.
    const auto koreanTextsOfEveryScreen = [this] {
        std::set<std::string> korean;
        for (const char* control :
             {"daily",        "Daily/Close", "quests",    "quest_week",    "Quests/Close", "bag",
              "Bag/Item2001", "Bag/Close",   "tab_shop",  "shop_growth",   "Offer2001x5",  "BuyPanel/Close",
              "tab_block",    "tab_monster", "tab_stage", "stage_boxes",   "Boxes/Close",  "tab_stage",
              "settings",     "delete_id",   "PopupNo",   "Settings/Close"}) {
            game->Tap(control);
            for (const ui::ElementInfo& element : ui::VisibleElements()) {
                // The first bytes of the Hangul syllables in UTF-8.
                if (element.text.find_first_of("\xEA\xEB\xEC\xED") != std::string::npos) korean.insert(element.text);
            }
        }
        return korean;
    };
    OpenLobby(RichAccount(), {.language = "kor"});
    // Turns one quest's label to its finished state, so that this text, too, is on screen during
    // both walks.
    Tap({"quests", "quest_week", "quest_boss/quest_check", "Quests/Close"});
    // Shows that the walk does find Korean text; without this, the check after the switch could
    // pass by finding nothing.
    EXPECT_THAT(koreanTextsOfEveryScreen(), testing::Contains("완료"));

    Tap({"settings", "Language"});
    EXPECT_TRUE(game->Reads("Guest account"));
    Tap({"Settings/Close"});
    // In English, the one Korean text left is the language's own name on the button that switches
    // back.
    EXPECT_THAT(koreanTextsOfEveryScreen(), testing::ElementsAre("한국어"));
    ComeBack();
    EXPECT_EQ(game->TextOf("tab_shop"), "Shop");
}

TEST_F(LobbyTest, AVolumeIsKeptEvenWhenTheGameEndsWithTheSettingsOpen) {
    OpenLobby();
    Tap({"settings"});
    const Vec2 knob = game->CenterOf(*game->Find("Settings/Music"));
    // Pulls the knob to the left end and quits without closing the settings, so the volume has to
    // be stored by then. The other volume must keep its value.
    game->Drag(knob, knob - Vec2(200, 0));
    ComeBack();
    EXPECT_EQ(SoundManager::Instance()->bgmVolume, 0);
    EXPECT_EQ(SoundManager::Instance()->sfxVolume, 0.5f);
}

TEST_F(LobbyTest, ALinkedAccountSurvivesLogoutIsHiddenFromTheNextAndCanBeDeleted) {
    OpenLobby();
    const UserPlayData first = Play();
    // The first sign-in is cancelled, and the link button must still work afterwards.
    Tap({"settings", "link_account", "SignInCancel", "link_account", "Profile#0"});
    // Linking passes through the title scene. Waiting for the title first keeps the next wait from
    // accepting the lobby that is being left.
    game->UntilScene("Title_New");
    game->UntilScene("Lobby");
    Tap({"settings"});
    EXPECT_FALSE(game->Sees("link_account"));
    Tap({"logout_button"});
    EXPECT_TRUE(game->Reads("same profile"));

    Tap({"PopupYes", "GuestLogin", "PopupYes"});
    ASSERT_TRUE(game->UntilScene("Lobby"));
    game->Frame();
    EXPECT_EQ(game->TextOf("Gold"), "0");
    EXPECT_THAT(Play().itemList, IsEmpty());
    // A new guest owns the starter blocks and nothing of the account that logged out.
    EXPECT_EQ(GameManager::Instance()->blockInventoryData.size(), StarterBlocks().userBlock.size());

    Tap({"settings", "logout_button", "PopupYes", "GoogleLogin", "Profile#0"});
    game->UntilScene("Lobby");
    // Signing in with the same profile brings the first account back whole, untouched by the guest
    // in between.
    EXPECT_EQ(Play(), first);

    Tap({"settings", "delete_id", "PopupNo", "delete_id", "PopupYes", "PopupOK"});
    // Confirming the deletion ends the app, so the game has to be restarted before the profile can
    // sign in again and receive an empty account.
    EXPECT_TRUE(Application::IsQuitting());
    game->Restart();
    Tap({"GoogleLogin", "Profile#0"});
    game->UntilScene("Lobby");
    EXPECT_EQ(Play().coin, 0);
}

}  // namespace
}  // namespace gridhold
