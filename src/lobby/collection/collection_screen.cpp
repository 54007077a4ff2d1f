/*
 * Runs what the block and monster screens have in common: the tiles, the deck groups, the placing
 * of a tile in a deck and the paid expansions. The subclass names the data through Records, whose
 * members refer to the live values. Deck changes stay in memory, marked by isDeckChange, until the
 * screen is disabled, a tile is removed or a group is added. A placement goes from OpenInformation
 * through LiftChosen to ChangeDeckSlot or CancelPlacement. LoadDeckGroupData has to come before
 * ShowDeck, which needs deckGroup.
 */
#include "lobby/collection/collection_screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/data/list_text.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/att_info.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/deck_slot.h"
#include "lobby/collection/unit_information.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/widgets/deck_group.h"
#include "lobby/widgets/tap_ui.h"

namespace gridhold {
namespace {

DataManager& Store() { return *DataManager::Instance(); }

// Asks nothing when CanConsumeCurrency refuses. `buy` has to take the price itself, as
// ExpandInventory and AddDeckGroup do.
void OfferForGems(const char* titleKey, const char* textKey, int price, Action buy) {
    if (!GameManager::CanConsumeCurrency(ItemId::kGem, price)) return;
    PopupManager::Instance()->Show2Buttons_Consume(LanguageManager::GetString(titleKey),
                                                   LanguageManager::GetString(textKey), ItemId::kGem, price, true,
                                                   std::move(buy));
}

}  // namespace

void CollectionScreen::OnDisable() {
    CancelPlacement();
    SaveChangedDecks();
    ShowPage(kDeckPage);
}

// ---- The inventory

bool CollectionScreen::HasRoomFor(int count) const { return Records().capacity >= count + std::ssize(slotList); }

CollectionSlot* CollectionScreen::FindSlot(std::string_view id) const {
    const auto found = std::ranges::find_if(slotList, [id](auto* slot) { return slot->data.ID() == id; });
    return found == slotList.end() ? nullptr : *found;
}

void CollectionScreen::AddSlot(Collectible shown) {
    slotList.push_back(&MakeSlot(std::move(shown), *slotParent, static_cast<int>(slotList.size())));
}

// The tile shares the changed record and just redraws, while the deck place is handed it again.
// Either may be missing.
void CollectionScreen::UpdateSlots(const Collectible& changed) {
    if (CollectionSlot* slot = FindSlot(changed.ID())) slot->UpdateSlot();
    if (DeckSlot* place = FindUpdateDeckSlot(changed.ID())) place->SetDeckSlot(changed);
}

// `id` may point into the tile that goes, so it is used for the search and not after it.
void CollectionScreen::RemoveSlot(std::string_view id) {
    CollectionSlot* slot = FindSlot(id);
    if (!slot) return;
    std::erase(slotList, slot);
    slot->Owner().SetActive(false);
    slot->Owner().Destroy();
    // Closes the gap: with one of five tiles gone the rest get 0 to 3, and the next AddSlot gives
    // 4.
    for (int position = 0; CollectionSlot * other : slotList) other->order = position++;
    UpdateInventoryCount();
    // It may have left a deck only in memory so far.
    SaveChangedDecks();
}

void CollectionScreen::UpdateInventoryCount() {
    const int capacity = Records().capacity;
    inventroyCntTMP->SetText(fmt::format("{}/{}", slotList.size(), capacity));
    inventroyCntTMP->SetColor(HasRoomFor(1) ? kWhite : theme::kBadText);
    // At the top capacity no more can be bought, so the plus goes and the text takes the full
    // width.
    if (capacity < CONSTANTS::maxInventoryCount) return;
    invenPlusBtn->SetActive(false);
    ui::RectOf(*inventroyCntTMP).Stretch(ui::kX);
}

void CollectionScreen::OnClickInventoryPlusButton() {
    OfferForGems("ui_inventory_expand", "notice_expand", CONSTANTS::expandInventoryPrice,
                 Bind(*this, &CollectionScreen::ExpandInventory));
}

void CollectionScreen::ExpandInventory() {
    const Ledger ledger = Records();
    Store().ConsumeOneItem(ItemId::kGem, CONSTANTS::expandInventoryPrice);
    ledger.capacity += CONSTANTS::addInventoryCount;
    (Store().*ledger.saveCapacity)();
    UpdateInventoryCount();
}

// Ends a placement that is under way. `slotChooser` is kept as a pointer, so it must live until
// EndChoice.
void CollectionScreen::BeginChoice(UIState purpose, SlotChooser& slotChooser) {
    CancelPlacement();
    uiState = purpose;
    chooser = &slotChooser;
}

void CollectionScreen::EndChoice() {
    uiState = UIState::Idle;
    chooser = nullptr;
}

// ---- Deck groups

void CollectionScreen::LoadDeckGroupData() {
    const Ledger ledger = Records();
    // A stored count of 5 with 3 decks gives 3 groups, and a stage group of 4 then becomes 3.
    // `decks` must not be empty, since clamp needs an upper bound of at least 1.
    const int groupCount = std::clamp(ledger.groupCount, 1, static_cast<int>(ledger.decks.size()));
    while (std::ssize(deckGroups) < groupCount) AddDeckGroupUI();
    deckGroup = std::clamp(ledger.stageGroup, 1, groupCount);
    deckGroups[deckGroup - 1]->ActiveDeckGroup();
}

void CollectionScreen::ChangeGroup(int groupIndex) {
    // ActiveDeckGroup is called on the button left and on the one entered, so a tap on the current
    // group has to stop here. Groups count from 1: going from 1 to 3 touches the buttons at 0 and
    // 2 and shows the deck at 2.
    if (groupIndex == deckGroup) return;
    CancelPlacement();
    deckGroups[deckGroup - 1]->ActiveDeckGroup();
    deckGroups[groupIndex - 1]->ActiveDeckGroup();
    deckGroup = Records().stageGroup = groupIndex;
    ShowDeck();
}

void CollectionScreen::OnClickDeckGroupPlusButton() {
    OfferForGems("ui_deck_expand", Records().newGroupNotice, CONSTANTS::expandDeckGroupPrice,
                 Bind(*this, &CollectionScreen::OnGroupBought));
}

// `deck` is a copy because it can come from the very list that grows below.
void CollectionScreen::AddDeckGroup(std::string deck) {
    Log::Debug("덱그룹추가");
    const Ledger ledger = Records();
    Store().ConsumeOneItem(ItemId::kGem, CONSTANTS::expandDeckGroupPrice);
    AddDeckGroupUI();
    ledger.groupCount = static_cast<int>(deckGroups.size());
    // If the list already holds a deck for the new group, that one is kept and `deck` is dropped.
    if (std::ssize(ledger.decks) < ledger.groupCount) ledger.decks.push_back(std::move(deck));
    (Store().*ledger.saveGroupCount)();
    isDeckChange = true;
    SaveChangedDecks();
}

void CollectionScreen::AddDeckGroupUI() {
    Object& button = ui::Build(*deckGroupTrf, DeckGroupButton().Ref(deckGroups));
    const int count = static_cast<int>(deckGroups.size());
    deckGroups.back()->SetDeckGroup(count, Bind(*this, &CollectionScreen::OnGroupTab));
    // The new button is built behind the plus. The third one gets index 2, which pushes the plus
    // to 3.
    button.SetSiblingIndex(count - 1);
    deckGroupPlusBtn->SetActive(count < CONSTANTS::maxDeckGroupCount);
}

// ---- The deck on screen

void CollectionScreen::ShowDeck() {
    std::vector<std::string> ids = SplitList(Records().decks[deckGroup - 1]);
    // Gives each place an id to read even if the deck lists fewer. An id without a tile leaves its
    // place empty.
    ids.resize(deckSlotList.size());
    for (DeckSlot* place : deckSlotList) {
        const CollectionSlot* slot = FindSlot(ids[place->order]);
        place->SetDeckSlot(slot ? slot->data : Collectible());
    }
    // Comes last, as it reads what the places now hold.
    for (CollectionSlot* slot : slotList) slot->OnOffUseIcon(FindUpdateDeckSlot(slot->data.ID()) != nullptr);
}

void CollectionScreen::SetDeckPlace(int order, const std::string& id) {
    std::string& deck = Records().decks[deckGroup - 1];
    std::vector<std::string> ids = SplitList(deck);
    ids.resize(deckSlotList.size());
    ids[order] = id;
    deck = JoinList(ids);
    isDeckChange = true;
    ShowDeck();
}

void CollectionScreen::SaveChangedDecks() {
    if (std::exchange(isDeckChange, false)) (Store().*Records().saveDecks)();
}

// Looks through all stored decks, unlike FindUpdateDeckSlot, which sees the one on screen. Whole
// ids are compared, so "1" is not found in "12".
bool CollectionScreen::IsInAnyDeck(std::string_view id) {
    return std::ranges::any_of(Records().decks,
                               [id](const std::string& deck) { return std::ranges::count(SplitList(deck), id) > 0; });
}

DeckSlot* CollectionScreen::FindUpdateDeckSlot(std::string_view id) const {
    const auto found =
        std::ranges::find_if(deckSlotList, [id](auto* place) { return place->data && place->data.ID() == id; });
    return found == deckSlotList.end() ? nullptr : *found;
}

void CollectionScreen::OpenInformation(CollectionSlot& slot) {
    theme::PlayClick();
    choiceSlot = slot;
    info->OpenInfo(slot.data, slot.isUse);
}

void CollectionScreen::OpenDeckInformation(std::string_view id) {
    if (CollectionSlot* slot = FindSlot(id)) OpenInformation(*slot);
}

// Null for `only` opens all places. Nothing changes when no tile is chosen or the chosen one is in
// the deck already.
bool CollectionScreen::LiftChosen(const DeckSlot* only) {
    if (!choiceSlot || choiceSlot->isUse) return false;
    ShowPlacementArea(true);
    choiceSlot->Lift(*changeSlotTrf);
    for (DeckSlot* place : deckSlotList) {
        if (!only || place == only) {
            place->CanChangeDeck();
        } else {
            place->OffDeckSlot();
        }
    }
    return true;
}

void CollectionScreen::ChangeDeckSlot(DeckSlot& place) {
    if (!choiceSlot) return;
    // Copied, because CancelPlacement clears choiceSlot. That call also returns the tile to the
    // grid before ShowDeck marks it as used.
    const std::string id = choiceSlot->data.ID();
    theme::PlayClick();
    CancelPlacement();
    SetDeckPlace(place.order, id);
    placed.Emit();
}

void CollectionScreen::CancelPlacement() {
    // Without a placement the choice is kept, since OpenInformation has set it for a later
    // LiftChosen.
    if (!changeDeckPanel->IsActiveSelf()) return;
    if (choiceSlot) choiceSlot->PutBack(*slotParent);
    choiceSlot = nullptr;
    for (DeckSlot* place : deckSlotList) place->CompleteChangeDeck();
    ShowPlacementArea(false);
}

void CollectionScreen::ShowPlacementArea(bool shown) {
    changeDeckPanel->SetActive(shown);
    inventory->SetActive(!shown);
}

// ---- The frame

void CollectionScreen::TapClick(int n) {
    CancelPlacement();
    ShowPage(n);
}

void CollectionScreen::ShowPage(int n) {
    if (n == tapIndex) return;
    // The exchange yields the page to hide and stores the new one in the same step.
    popArr[std::exchange(tapIndex, n)]->SetActive(false);
    popArr[n]->SetActive(true);
    tapUI->MoveTapImage(n);
}

void CollectionScreen::OnClickInfoButton() { LobbyUIManager::PopUp<AttInfo>().Owner().SetActive(true); }

void CollectionScreen::CloseTab() {
    if (!GameManager::Instance()->isTuto) LobbyUIManager::Instance()->CloseTabUI();
}

}  // namespace gridhold
