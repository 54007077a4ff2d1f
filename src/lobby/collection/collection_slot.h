// A tile of an inventory. A tap opens its information, or chooses it while the screen is choosing; a drag scrolls the
// list, except on the tile that is being placed in a deck, which follows the finger.
#pragma once

#include "engine/ui/node.h"
#include "engine/ui/pointer.h"
#include "lobby/collection/collectible.h"

namespace gridhold {

class CollectionScreen;

class CollectionSlot : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    enum class SlotState { None, Choice, Off };  // at rest, pressed, lifted out for a placement

    // Also names the tile after the id.
    void SetSlot(Collectible shown, CollectionScreen& owner, int position);
    // After a change of the record.
    void UpdateSlot();
    void OnOffUseIcon(bool inDeck);
    // Offers the tile to the screen's chooser, or takes it back.
    void SelectSlot();
    // Only flips `isSelect` and its frame.
    void ActiveSelectImage();

    // Moves into the placement area, and back to its place in the grid.
    void Lift(Object& holder);
    void PutBack(Object& grid);

    // What a tile's component is added to.
    static ui::Node Layout();

    // The tile's whole look, a child that fills it.
    theme::GradeCard& Card() const { return *card_; }

    void OnPointerDown(const ui::PointerEvent&) override;
    void OnPointerUp(const ui::PointerEvent&) override;
    void OnClickCancelled() override;
    void OnDragPossible(const ui::PointerEvent& event) override;
    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;

    SlotState state = SlotState::None;
    int order = 0;       // its place in the list
    bool isUse = false;  // in the deck on screen
    bool isSelect = false;
    Collectible data;

protected:
    explicit CollectionSlot(float pressedScale) : pressedScale_(pressedScale) {}

private:
    void Relax();
    ui::DragHandler* List() const;

    float pressedScale_;
    CollectionScreen* screen_ = nullptr;
    theme::GradeCard* card_ = nullptr;
};

class BlockSlot final : public CollectionSlot {
public:
    using BlockSlotState = SlotState;

    BlockSlot() : CollectionSlot(0.9f) {}

    void SetBlockSlot(Collectible block, CollectionScreen& owner, int position) {
        SetSlot(std::move(block), owner, position);
    }
    void SelectBlockSlot() { SelectSlot(); }
};

class MonsterSlot final : public CollectionSlot {
public:
    using MonsterSlotState = SlotState;

    MonsterSlot() : CollectionSlot(0.8f) {}

    void SetMonsterSlot(Collectible monster, CollectionScreen& owner, int position) {
        SetSlot(std::move(monster), owner, position);
    }
    void OnOffUseImage(bool inDeck) { OnOffUseIcon(inDeck); }
};

}  // namespace gridhold
