/*
 * Sorts the collection's slots by the option chosen in a dropdown. Layout creates the dropdown and
 * must run before the other methods use it; SetSortDropdown then fills in the titles and listens
 * for changes of option and language. A new choice or a reset stores the index and calls
 * SortSlots, which reorders the list and moves the slots on screen to match.
 */
#include "lobby/collection/sort_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "foundation/services/language_manager.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/inputs.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/sort_orders.h"

namespace gridhold {
namespace {

// For the even options, which ascend, and the odd ones.
constexpr const char* kArrows[] = {" ↑", " ↓"};

// Turns every field into an int so that Precedes can compare them alike. A slot in the deck counts
// as 1 and one outside it as 0.
int ValueOf(const CollectionSlot& slot, SortField field) {
    switch (field) {
        case SortField::InDeck: return slot.isUse ? 1 : 0;
        case SortField::Grade: return slot.data.GradeNum();
        case SortField::Level: return slot.data.Level();
        case SortField::Attribute: return slot.data.AttNum();
        case SortField::Class: return slot.data.ClassNum();
        case SortField::Number: return slot.data.Number();
    }
    return 0;
}

bool Precedes(const CollectionSlot& a, const CollectionSlot& b, const std::vector<SortKey>& keys) {
    for (const SortKey& key : keys) {
        // With levels 3 and 7, direction 1 gives -4 and puts a first, while direction -1 gives 4
        // and puts b first. A later key matters only when the earlier ones tie.
        const int difference = (ValueOf(a, key.field) - ValueOf(b, key.field)) * key.direction;
        if (difference != 0) return difference < 0;
    }
    // Full ties must give false, since the sort needs a strict order.
    return false;
}

}  // namespace

BlockSortManager::BlockSortManager(SortState state) : SortManager(BlockSortOrders(), state) {}

MonsterSortManager::MonsterSortManager(SortState state) : SortManager(MonsterSortOrders(), state) {}

void SortManager::SetSortDropdown() {
    LoadLanguage();
    LanguageManager::OnChange(*this, [this] { LoadLanguage(); });
    dropdown_->onValueChanged.Connect(*this, [this](int value) { OnValueChangedDropdown(value); });
}

void SortManager::LoadLanguage() {
    std::vector<std::string> titles;
    titles.reserve(orders_.options.size());
    for (const SortOption& option : orders_.options) {
        // The size before the push is the index of the option. Option 0 gets no arrow, option 1
        // takes the falling arrow and option 2 the rising one, so the order of the options has to
        // keep that alternation.
        titles.push_back(LanguageManager::GetString(option.titleKey) +
                         (titles.empty() ? "" : kArrows[titles.size() % 2]));
    }
    dropdown_->SetOptions(std::move(titles));
}

void SortManager::OnValueChangedDropdown(int value) {
    theme::PlayClick();
    curSortIndex = value;
    SortSlots();
}

void SortManager::ResetSort() {
    curSortIndex = 0;
    // Set silently so that the change handler does not run, which would play the click and sort a
    // second time.
    dropdown_->SetValueSilently(0);
    SortSlots();
}

void SortManager::SortSlots() {
    if (!sortSlotList) return;
    const bool expendableFirst = curSortIndex == 0 && sortState == SortState::Destroy;
    if (expendableFirst) Log::Debug("분해모드정렬");
    // The special order replaces the first option alone; other options sort alike in both states.
    // The reference points into orders_, so no keys are copied.
    const std::vector<SortKey>& keys = expendableFirst ? orders_.destroyBase : orders_.options[curSortIndex].keys;
    // Being stable, the sort leaves slots that tie on every key in their previous order.
    std::ranges::stable_sort(*sortSlotList, [&keys](auto* a, auto* b) { return Precedes(*a, *b, keys); });
    for (int position = 0; CollectionSlot * slot : *sortSlotList) {
        // The stored order and the sibling index take the same number, counted from 0, so the data
        // and the screen agree.
        slot->order = position;
        slot->Owner().SetSiblingIndex(position++);
    }
}

ui::Node SortManager::Layout(SortManager& sort) { return theme::Dropdown(300).Name("Sort").Ref(sort.dropdown_); }

}  // namespace gridhold
