/*
 * Builds the two tables of sort options, one for blocks and one for monsters. Small functions take
 * a direction and return the whole key list, so a descending and an ascending option share one
 * definition. Keys that take `k` turn round with the choice, while the rest keep their direction.
 */
#include "lobby/collection/sort_orders.h"

namespace gridhold {
namespace {

constexpr int kUp = 1;
constexpr int kDown = -1;

SortOrders MakeBlockOrders() {
    using enum SortField;
    // The level turns with the grade: descending lists the highest level first within a grade,
    // ascending the lowest.
    const auto grade = [](int k) {
        return SortOption{"grade", {{Grade, k}, {Level, k}, {Attribute, kUp}, {Number, kUp}}};
    };
    const auto level = [](int k) {
        return SortOption{"level", {{Level, k}, {Grade, kUp}, {Attribute, kUp}, {Number, kUp}}};
    };
    // Only the attribute turns. Within one attribute the best still come first in both directions.
    const auto attribute = [](int k) {
        return SortOption{"att", {{Attribute, k}, {Grade, kDown}, {Level, kDown}, {Number, kUp}}};
    };
    const SortOption base{"ui_base",
                          {{InDeck, kDown}, {Grade, kDown}, {Level, kDown}, {Attribute, kUp}, {Number, kUp}}};
    // Seven options, with grade at 1 and 2, level at 3 and 4, attribute at 5 and 6. The destroy
    // base reuses the keys of option 2, so the lowest grade and then the lowest level lead.
    return {{base, grade(kDown), grade(kUp), level(kDown), level(kUp), attribute(kDown), attribute(kUp)},
            grade(kUp).keys};
}

SortOrders MakeMonsterOrders() {
    using enum SortField;
    const auto grade = [](int k) {
        return SortOption{"grade", {{Grade, k}, {Class, kDown}, {Level, k}, {Number, kUp}}};
    };
    const auto level = [](int k) {
        return SortOption{"level", {{Level, k}, {Class, kDown}, {Grade, kUp}, {Number, kUp}}};
    };
    const auto rank = [](int k) {
        return SortOption{"class", {{Class, k}, {Grade, kDown}, {Level, kDown}, {Number, kUp}}};
    };
    // The number leads here, so grade and level only order monsters that share a number.
    const auto number = [](int k) { return SortOption{"monNumber", {{Number, k}, {Grade, kDown}, {Level, kDown}}}; };
    const SortOption base{"ui_base", {{InDeck, kDown}, {Class, kDown}, {Grade, kDown}, {Level, kDown}, {Number, kUp}}};
    // The destroy base is written out because no option above has these keys: class leads, and all
    // four ascend.
    return {
        {base, grade(kDown), grade(kUp), level(kDown), level(kUp), rank(kDown), rank(kUp), number(kDown), number(kUp)},
        {{Class, kUp}, {Grade, kUp}, {Level, kUp}, {Number, kUp}}};
}

}  // namespace

const SortOrders& BlockSortOrders() {
    // Built on the first call and kept until the program ends, so a SortManager can hold the
    // reference.
    static const SortOrders orders = MakeBlockOrders();
    return orders;
}

const SortOrders& MonsterSortOrders() {
    static const SortOrders orders = MakeMonsterOrders();
    return orders;
}

}  // namespace gridhold
