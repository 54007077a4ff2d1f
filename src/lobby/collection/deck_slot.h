// One place of the deck on screen. A tap opens the information of what it holds; during a placement a tap or a drop
// puts the chosen tile there.
#pragma once

#include "engine/ui/node.h"
#include "engine/ui/pointer.h"
#include "lobby/collection/collectible.h"

namespace gridhold {

class CollectionScreen;

class DeckSlot : public Component, public ui::PressHandler, public ui::DropHandler {
public:
    // Change may receive the chosen tile, and Off is locked while another may.
    enum class DeckSlotState { Empty, None, Choice, Change, Off };

    // An empty collectible empties the place.
    void SetDeckSlot(Collectible shown);
    void CanChangeDeck();
    // The marker, standing still.
    void OnOffPickIcon(bool shown);
    void OffDeckSlot();
    void CompleteChangeDeck();

    void OnPointerDown(const ui::PointerEvent&) override;
    void OnPointerUp(const ui::PointerEvent&) override;
    void OnPointerClick(const ui::PointerEvent&) override;
    void OnDrop(const ui::PointerEvent& event) override;

    // Named "DeckSlot" and the order.
    static ui::Node Layout(DeckSlot& slot, CollectionScreen& screen, int order);

    DeckSlotState state = DeckSlotState::Empty;
    int order = 0;  // its place in the deck string
    Collectible data;

private:
    void Receive();

    CollectionScreen* screen_ = nullptr;
    theme::GradeCard* card_ = nullptr;
    Object* pickImage = nullptr;
    Object* pickFrame = nullptr;
    Object* lockImage = nullptr;
};

class BlockDeckSlot final : public DeckSlot {
public:
    using BlockDeckSlotState = DeckSlotState;

    void ResetDeckSlot() { SetDeckSlot({}); }
};

class MonsterDeck final : public DeckSlot {
public:
    using MonsterDeckState = DeckSlotState;

    void SetMonsterDeck(Collectible monster) { SetDeckSlot(std::move(monster)); }
    void ResetMonsterDeck() { SetDeckSlot({}); }
};

}  // namespace gridhold
