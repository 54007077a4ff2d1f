// The tiles of the shop's lists.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "lobby/lobby_content.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

class ShopUIHandler;
struct ItemData;

enum class ShopSlotState { None, Choice };

// Shrinks while pressed and acts on release. A drag belongs to the list, and ends the press.
class ShopTile : public Component, public ui::PressHandler {
public:
    void OnPointerDown(const ui::PointerEvent&) override { SetState(ShopSlotState::Choice); }
    void OnClickCancelled() override { SetState(ShopSlotState::None); }
    void OnPointerUp(const ui::PointerEvent&) override;

private:
    void OnDisable() override { SetState(ShopSlotState::None); }
    virtual void Choose() = 0;
    void SetState(ShopSlotState next);

    ShopSlotState state = ShopSlotState::None;
};

// An offer for gold or gems.
class ShopItem : public ShopTile, public ShopOffer {
public:
    ShopItem(ShopOffer offer, ShopUIHandler* shop) : ShopOffer(std::move(offer)), shopUIHandler(shop) {}

    // The id of the currency that pays for it.
    int Currency() const;

    ui::Image* itemImg = nullptr;

private:
    void Choose() override;

    ShopUIHandler* shopUIHandler;
};

// A gem pack of the store. Its price is a placeholder until the store has answered.
class IAPItem : public ShopTile {
public:
    explicit IAPItem(int index);

    int productIndex;
    int itemID;
    int itemValue;
    ui::Text* priceTMP = nullptr;

private:
    void OnStart() override;
    void ShowPrice();
    void Choose() override;
    void StartPurchase();
    // Needs no tile: the store may answer after the lobby has gone.
    static void SuccessPurchase(ItemData goods);
};

}  // namespace gridhold
