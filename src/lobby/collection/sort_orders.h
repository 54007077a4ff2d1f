// The orders in which blocks and monsters can be listed.
#pragma once

#include <vector>

namespace gridhold {

// In deck and not count as 1 and 0. The number is a block's shape id or a monster's place in the table.
enum class SortField { InDeck, Grade, Level, Attribute, Class, Number };

struct SortKey {
    SortField field;
    int direction;  // 1 ascending, -1 descending
};

struct SortOption {
    const char* titleKey;
    std::vector<SortKey> keys;  // each decides only when all before it are equal
};

struct SortOrders {
    // After the first they come in pairs, descending and then ascending.
    std::vector<SortOption> options;
    // Takes the first option's place in the destroy popups.
    std::vector<SortKey> destroyBase;
};

const SortOrders& BlockSortOrders();
const SortOrders& MonsterSortOrders();

}  // namespace gridhold
