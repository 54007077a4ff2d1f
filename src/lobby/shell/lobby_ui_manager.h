// The lobby's interface: the top bar, the four tabs, the small windows and the popups that the screens load by name.
// It is made anew with every visit.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

class ApplyLanguage;
class DailyUIHandler;
class LobbyManager;
class QuestUIHandler;
class ShopUIHandler;

class LobbyUIManager : public Single<LobbyUIManager> {
public:
    enum Tab : int { kNoTab = -1, kShopTab, kBlockTab, kStageTab, kMonsterTab };

    // ---- The top bar

    // Ignores an id that is no currency.
    void UpdateCurrencyUI(int itemID);
    void UpdateGold();
    void LoadUserInfo();
    // A negative amount that the player cannot cover does nothing.
    void EarnGem(int gem);
    // The icon that a reward of this item flies to.
    ui::Rect& IconOf(int itemID) const;
    void PlayEarnEffect(int itemID);

    // ---- The tabs. Their buttons are named tab_shop, tab_block, tab_stage and tab_monster.

    // Opens tab n, or closes it when it is the open one.
    void TapClick(int n);
    void CloseTabUI() { TapClick(targetIndex); }
    void OpenShopUI() { TapClick(kShopTab); }
    void OpenGemShop();
    void OpenGoldEnergyShop();

    // ---- Windows and popups

    void OnClickDailyButton();
    void OnClickQuestButton();
    static void OpenUI(Object& ui);
    // Made hidden from `popUpTemplates` at the first request of a visit; the caller shows it.
    Object& LoadPopUpUI(const std::string& name);
    // The same for a popup whose component knows its name.
    template <class Popup>
    static Popup& PopUp() {
        return *Instance()->LoadPopUpUI(Popup::kName).template Get<Popup>();
    }

    static ui::Node Layout(LobbyUIManager& lobby);

    int targetIndex = kNoTab;
    std::vector<ui::Image*> tapBtnImage;
    std::vector<ui::Rect*> tapIconRect;
    // Hidden holders over the whole canvas, beneath the two bars.
    std::vector<Object*> uiPanelArr;
    // Over the whole canvas and above the bars, at theme::kWindowLayer: where windows belong.
    Object* popOverlayCanvas = nullptr;
    std::map<std::string, std::function<ui::Node()>> popUpTemplates;
    Object* dontTouchPanel = nullptr;
    Object* earnEffParent = nullptr;
    Object* dailyAlarm = nullptr;
    Object* questAlarm = nullptr;
    ApplyLanguage* lobbyApplyLanguage = nullptr;
    Handle<LobbyManager> lobbyManager;

private:
    static ui::Node TopBar(LobbyUIManager& lobby);
    static ui::Node TabBar(LobbyUIManager& lobby);
    static ui::Node Home(LobbyUIManager& lobby);

    void OnStart() override;
    void ShowTab(int n, bool open);
    void OpenCurrencyList(int itemID);

    ui::Text* goldTMP = nullptr;
    ui::Text* gemTMP = nullptr;
    ui::Text* energyTMP = nullptr;
    ui::Text* userLevelTMP = nullptr;
    ui::Slider* userExpSlider = nullptr;
    ui::Rect* goldImgTrf = nullptr;
    ui::Rect* gemImgTrf = nullptr;
    ui::Rect* energyImgTrf = nullptr;
    ui::Rect* bagImgTrf = nullptr;

    Object* homePanel = nullptr;
    ShopUIHandler* shopUI = nullptr;
    DailyUIHandler* dailyUI = nullptr;
    QuestUIHandler* questUI = nullptr;
    Object* settingUI = nullptr;
    Object* bagUI = nullptr;
    std::map<std::string, Object*> lobbyUIDic;
};

}  // namespace gridhold
