/*
 * Loads the lobby's configuration on first use and keeps it for the rest of the run. The text goes
 * through ParseLobbyConfig, which fills the records by means of the VisitFields overloads and then
 * runs Check over the result. An error gains context on its way up, first the row and then the
 * file, and ends in Load as one log line.
 */
#include "lobby/lobby_content.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/data/content.h"
#include "foundation/data/json_helper.h"

namespace gridhold {

// clang-format off
#define FIELDS_OF(Record) void VisitFields(RowOf<Record> auto& row, auto&& visit)
// The member's name is also its key: F(price) becomes visit("price", row.price). Renaming a member
// therefore changes what the JSON must say.
#define F(name) visit(#name, row.name)
FIELDS_OF(ShopOffer) { F(itemID); F(itemValue); F(priceType); F(price); F(picture); }
FIELDS_OF(ShopShelf) { F(tab); F(title); F(offers); }
FIELDS_OF(Quest) { F(text); F(icon); F(rewardID); }
FIELDS_OF(QuestPage) { F(title); F(quests); }
FIELDS_OF(Resident) { F(model); F(scale); F(stops); F(fine); }
FIELDS_OF(LobbyConfig) {
    F(map); F(cameraPosition); F(cameraPitch); F(cameraReach); F(skyboxSpeed); F(flyer); F(flyWayPoints); F(residents);
    F(shelves); F(dailyItems); F(questPages);
}
#undef F
#undef FIELDS_OF
// clang-format on

namespace {

constexpr const char* kFile = "Config/LobbyConfig.json";

// Looks in the game's item table, so checking the lobby's file also needs the game content.
bool IsItem(int id) { return Content().itemConfig.GetItemData(id) != nullptr; }

Status CheckShelf(const ShopShelf& shelf) {
    // With three tabs, 0 to 2 pass, while -1 and 3 fail.
    if (shelf.tab < 0 || shelf.tab >= kShopTabCount) return Fail("no tab {}", shelf.tab);
    for (const ShopOffer& offer : shelf.offers) {
        if (!IsItem(offer.itemID)) return Fail("no item {}", offer.itemID);
        if (offer.itemValue <= 0 || offer.price <= 0)
            return Fail("item {}: amount and price must be above 0", offer.itemID);
        // The type is a plain int in the file, so any number could arrive here. Only 0 (gems) and
        // 1 (gold) pass.
        if (offer.priceType != PriceType::Gem && offer.priceType != PriceType::Gold) {
            return Fail("item {}: no price type {}", offer.itemID, offer.priceType);
        }
    }
    return {};
}

Status Check(const LobbyConfig& config) {
    for (const ShopShelf& shelf : config.shelves) {
        if (const Status sound = CheckShelf(shelf); !sound) return Fail("{}: {}", shelf.title, sound.Error().message);
    }
    for (const int id : config.dailyItems) {
        if (!IsItem(id)) return Fail("dailyItems: no item {}", id);
    }
    for (const QuestPage& page : config.questPages) {
        for (const Quest& quest : page.quests) {
            if (!IsItem(quest.rewardID)) return Fail("{}: no item {}", quest.text, quest.rewardID);
        }
    }
    for (const Resident& resident : config.residents) {
        // One stop is enough to stand on, but with none the resident would have no place on the
        // map.
        if (resident.stops.empty()) return Fail("{}: no stops", resident.model);
    }
    // A reach of 0 is valid and leaves the camera no room to be dragged.
    return config.cameraReach >= 0 ? Status{} : Fail("cameraReach: below 0");
}

LobbyConfig Load() {
    const auto text = Resources::Read(kFile);
    // A file that cannot be read becomes a failed result too, so both kinds of failure are logged
    // in one place.
    auto config = text ? ParseLobbyConfig(*text) : Result<LobbyConfig>(text.Error());
    if (config) return std::move(*config);
    Log::Error("{}", config.Error().message);
    return {};
}

}  // namespace

Result<LobbyConfig> ParseLobbyConfig(const std::string& text) {
    LobbyConfig config;
    const std::string fault = JsonHelper::ReadText(text, config);
    // An empty fault means that the text was read. Check comes second because it needs the filled
    // records.
    if (!fault.empty()) return Fail("{}: {}", kFile, fault);
    if (const Status sound = Check(config); !sound) return Fail("{}: {}", kFile, sound.Error().message);
    return config;
}

const LobbyConfig& LobbyContent() {
    // Load runs once, so a failed load is not tried again and a later edit of the file goes
    // unnoticed.
    static const LobbyConfig config = Load();
    return config;
}

}  // namespace gridhold
