// The shop: three tabs of shelves, and the panel that confirms a purchase for gold or gems.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
class ScrollView;
class Text;
}  // namespace ui
namespace theme {
class Price;
}

class ShopItem;
class TapUI;

class ShopUIHandler : public Component {
public:
    static ui::Node Layout(ShopUIHandler& shop);

    void TapClick(int curTabIndex);
    // Shows the first tab, scrolled to the gem packs for gems and to gold and energy for anything else.
    void OpenCurrencyList(int id);
    void OnClickShopItem(ShopItem& choiceShopItem);
    void OnClickBuyButton();
    void CloseBuyPanel();
    void OnClickCloseButton();

private:
    static ui::Node BuyPanel(ShopUIHandler& shop);

    void OnDisable() override;

    int tapIndex = 0;
    TapUI* tapUI = nullptr;
    std::vector<ui::ScrollView*> shopPanelList;

    Object* buyPanel = nullptr;
    ui::Text* itemNameText = nullptr;
    ui::Text* itemExplainText = nullptr;
    ui::Text* itemCountTMP = nullptr;
    ui::Image* itemImg = nullptr;
    theme::Price* cost = nullptr;
    ShopItem* currentShopItem = nullptr;
};

}  // namespace gridhold
