// The popup that shows one owned block or monster: its turning model, its main statistics and what can be done with
// it. It also applies what the level-up, grade-up and evolution popups report, and saves it.
//
// It lies just below the lobby's windows. Those popups are its own children, and close with it.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"
#include "lobby/collection/collectible.h"

namespace gridhold {

namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui
namespace theme {
class GradeBadge;
}

class CollectionScreen;
class GradeHandler;
class LevelHandler;
class ParticleEffect;
class UI_StatusInfo;
struct InformationLook;

class UnitInformation : public Component {
public:
    // `inDeck`: in the deck on screen.
    void OpenInfo(Collectible shown, bool inDeck);

    void OpenLevelUpPop();
    void OpenGradeUpPop();
    void OnClickDetailStatusInfo();

    void UpdataInfoByLevelUp(int curLevel, int curExp);
    // One grade up; level and experience stay.
    void UpdataInfoByGradeUp();

    CollectionScreen* screen = nullptr;
    Collectible data;
    ui::Button* useBtn = nullptr;

protected:
    // Writes what only one kind has.
    virtual void ShowDetails() = 0;
    // Builds the model on and under `model`.
    virtual void BuildModel(Object& model) = 0;
    virtual void Turn(Vec2 drag) = 0;
    virtual void EndTurn() {}
    virtual float GetPowerStat() const = 0;
    // The model's answer to an improvement.
    virtual void Celebrate() = 0;

    void CloseInfo();
    // The tutorial keeps the popup open until its use control is pressed.
    static bool MayClose();
    // Every label, picture and control.
    void Refresh();
    // Those, the tile and the deck place, with a flourish.
    void ShowImprovement();
    void ReplaceModel();

    static ui::Node Layout(UnitInformation& info, const InformationLook& look);

    // What has been opened over this one closes on it, or it would act on the next one shown.
    Signal<> OnClickClose;
    GradeHandler* gradeHandler = nullptr;
    bool isUse = false;
    Object* modelTrf = nullptr;
    ui::Text* nameText = nullptr;

private:
    class TurnArea;

    static constexpr int kLayer = theme::kWindowLayer - 1;

    static ui::Node Showcase(UnitInformation& info, const InformationLook& look);
    static ui::Node Statistics(UnitInformation& info);

    LevelHandler* levelHandler = nullptr;
    ui::Button* levelUpOpenBtn = nullptr;
    ui::Button* gradeUpOpenBtn = nullptr;
    ParticleEffect* upEffect = nullptr;
    UI_StatusInfo* detailStatusInfo = nullptr;
    ui::Group* sideControls = nullptr;
    ui::Button* detailBtn = nullptr;
    ui::Image* backdrop = nullptr;
    ui::Image* attIcon = nullptr;
    theme::GradeBadge* gradeBadge = nullptr;
    ui::Text* levelTMP = nullptr;
    ui::Text* powerTMP = nullptr;
    ui::Text* hpText = nullptr;
    ui::Text* mpText = nullptr;
    ui::Text* atkText = nullptr;
    ui::Text* defText = nullptr;
};

}  // namespace gridhold
