/*
 * Brings decks and serial counters back into line with the blocks and monsters owned. A deck is
 * split into places, places that name nothing owned or clash with an earlier one are emptied, and
 * the text is joined again. Block decks are then filled from the owned blocks, while monster decks
 * keep their gaps. The records are changed in place and compared with a copy taken first, which
 * gives the answer.
 */
#include <algorithm>
#include <set>

#include "foundation/data/list_text.h"
#include "foundation/store/player_rows.h"

namespace gridhold {
namespace {

std::string RepairedBlockDeck(const std::string& deck, UserBlockData& blocks) {
    std::vector<std::string> places = SplitList(deck);
    // Cuts a deck that is too long and gives a short or empty one blank places, which the loop
    // below fills.
    places.resize(CONSTANTS::blockDeckCount);
    std::set<int> shapes;
    // Every sound place claims its shape before any other is filled.
    for (std::string& id : places) {
        // Ownership is tested first, so an id that is not owned claims no shape. Of two owned
        // blocks with one shape, the earlier place keeps its block.
        if (!blocks.Find(id) || !shapes.insert(ShapeOf(id)).second) id.clear();
    }
    for (const BlockData& block : blocks.userBlock) {
        const auto gap = std::ranges::find(places, "");
        if (gap == places.end()) break;
        if (shapes.insert(ShapeOf(block.blockID)).second) *gap = block.blockID;
    }
    return JoinList(places);
}

std::string RepairedMonsterDeck(const std::string& deck, UserMonsterData& monsters) {
    std::vector<std::string> places = SplitList(deck);
    places.resize(CONSTANTS::monsterDeckCount);
    std::set<std::string> placed;
    for (std::string& id : places) {
        // Compared by id, so two different monsters of one index may stand in the same deck.
        if (!monsters.Find(id) || !placed.insert(id).second) id = kEmptyPlace;
    }
    return JoinList(places);
}

}  // namespace

bool RepairBlockDecks(UserBlockData& blocks, int groupCount) {
    std::vector<std::string>& decks = blocks.userDeckBlock;
    const std::vector<std::string> before = decks;
    if (decks.empty()) decks.emplace_back();
    for (std::string& deck : decks) deck = RepairedBlockDeck(deck, blocks);
    // Done after the mending, so added groups copy a first deck that is already in order. Decks
    // beyond groupCount are kept.
    if (std::ssize(decks) < groupCount) decks.resize(groupCount, std::string(decks.front()));
    return decks != before;
}

bool RepairMonsterDecks(UserMonsterData& monsters, int groupCount) {
    std::vector<std::string>& decks = monsters.userDeckMonster;
    const std::vector<std::string> before = decks;
    // Done before the mending, so that the blank texts added here also become decks of empty
    // places.
    if (std::ssize(decks) < groupCount) decks.resize(groupCount);
    for (std::string& deck : decks) deck = RepairedMonsterDeck(deck, monsters);
    return decks != before;
}

bool RepairSerials(UserPlayData& play, const UserBlockData& blocks, const UserMonsterData& monsters) {
    // The counters only rise: 7 with a highest owned serial of 9 becomes 9, while 12 stays 12, so
    // the serial of something no longer owned is not given out again.
    const std::pair before{play.blockIndex, play.monsterIndex};
    for (const BlockData& block : blocks.userBlock)
        play.blockIndex = std::max(play.blockIndex, SerialOf(block.blockID));
    for (const MonsterData& monster : monsters.userMonster) {
        play.monsterIndex = std::max(play.monsterIndex, SerialOf(monster.userMonID));
    }
    return before != std::pair{play.blockIndex, play.monsterIndex};
}

}  // namespace gridhold
