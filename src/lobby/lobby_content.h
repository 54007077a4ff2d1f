// What the lobby sells and shows, from resources/Config/LobbyConfig.json.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace gridhold {

namespace PriceType {
enum : int { Gem, Gold };
}

struct ShopOffer {
    int itemID = 0;
    int itemValue = 0;
    int priceType = PriceType::Gem;
    int price = 0;
    std::string picture;  // empty for the item's own
};

struct ShopShelf {
    int tab = 0;  // the first tab also holds the gem packs, above its shelves
    std::string title;
    std::vector<ShopOffer> offers;
};

struct Quest {
    std::string text;
    std::string icon;
    int rewardID = 0;
};

struct QuestPage {
    std::string title;
    std::vector<Quest> quests;
};

// A creature that lives on the lobby's map. It strolls round its stops, or stands still if it has only one.
struct Resident {
    std::string model;
    float scale = 1;
    std::vector<std::array<float, 2>> stops;  // x and z
    bool fine = false;                        // seen so close that it needs the finer mesh
};

struct LobbyConfig {
    std::string map;
    std::array<float, 3> cameraPosition{};
    float cameraPitch = 0;
    float cameraReach = 0;  // how far it may be dragged to either side
    float skyboxSpeed = 0;  // degrees a second
    std::string flyer;
    std::vector<std::array<float, 3>> flyWayPoints;
    std::vector<Resident> residents;
    std::vector<ShopShelf> shelves;
    std::vector<int> dailyItems;
    std::vector<QuestPage> questPages;
};

inline constexpr int kShopTabCount = 3;

// A failure names the file, the row and the cause.
Result<LobbyConfig> ParseLobbyConfig(const std::string& text);
// Read on first use. A failure is logged, and leaves an empty lobby.
const LobbyConfig& LobbyContent();

}  // namespace gridhold
