// The stage select. The player browses from stage 1 to one locked stage beyond the next, and starts one for energy.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

class StageBoxRewardHandler;
struct StageData;

class AdventureUIHandler : public Component {
public:
    static ui::Node Layout(AdventureUIHandler& stages);

    void ClickStageChoiceLeftButton() { Browse(-1); }
    void ClickStageChoiceRightButton() { Browse(1); }
    void StartAdventureMode();
    void OnClickBoxRewardButton();
    void CloseMonsterUI();

private:
    // Size passed for each block shape in the preview row.
    static constexpr float kPreviewSize = 180;

    void OnCreate() override;
    // The highest stage that Browse can reach; the right arrow hides there.
    int LastBrowsableStage() const;
    void Browse(int step);
    // Must run after each change of currentStage, because curStageData and the widgets are set
    // only here.
    void UpdateStageInfo();
    void ShowShapes();

    int currentStage = 0;
    // The highest cleared stage, or 0 for none. Read once in OnCreate.
    int userLastStage = 0;
    // Points to a row of the data table and is not owned. Null until UpdateStageInfo has run.
    const StageData* curStageData = nullptr;

    Object* stgLeftBtn = nullptr;
    Object* stgRightBtn = nullptr;
    Object* startBtn = nullptr;
    ui::Text* mapTitle = nullptr;
    ui::Text* userWaveInfoTMP = nullptr;
    ui::Image* titleBg = nullptr;
    ui::Image* mapImage = nullptr;
    ui::Image* mapGlow = nullptr;
    ui::Image* sky = nullptr;
    Object* lockIcon = nullptr;
    Object* lockNote = nullptr;
    Object* blockInfoRectTrf = nullptr;
    Object* rndTMP = nullptr;
    StageBoxRewardHandler* stgBoxRewardUI = nullptr;
    // Raised when a start goes through, so that energy is spent only once.
    bool isLeaving_ = false;
};

}  // namespace gridhold
