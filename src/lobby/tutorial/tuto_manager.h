// The guided tour of the lobby, after the first stage: a chapter that puts a block into the deck and one that does the
// same for a monster. While it runs its overlay takes every touch, and only what the step asks for is lifted above it.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class BlockUIHandler;
class CollectionScreen;
class CollectionSlot;
class MonsterUIHandler;

class TutoManager : public Single<TutoManager> {
public:
    TutoManager(BlockUIHandler* blocks, MonsterUIHandler* monsters)
        : blockUIHandler(*blocks), monUIHandler(*monsters) {}

    // Each runs the next step of its chapter.
    void TutoChapter2();
    void TutoChapter3();
    // The highlights of the two tabs, which answer only while their chapter asks for them.
    void OnClickTutoBlockBtn() { OnClickTab(); }
    void OnClickTutoMonsterBtn() { OnClickTab(); }
    // The tap that ends the look at the edited deck.
    void OnClickTutoBlockSlot() { TutoChapter2(); }
    void OnClickTutoMonsterlot() { TutoChapter3(); }
    // Points at a place of the canvas, measured from its centre.
    void SetFingerObject(Vec2 position, float degrees);

    static ui::Node Layout(TutoManager& tuto);

    int tutoChapter = 2;
    int tutoStep = 0;

private:
    // The steps that the chapters share. Each is named after what it asks of the player.
    enum Step : int { kOpenTab, kLookAround, kOpenTile, kPlace, kSeeDeck, kSumUp, kLeave, kFinish };

    struct Chapter {
        CollectionScreen& screen;
        int tab;
        const char* textPrefix;
        Object* tabHighlight;
    };

    void OnStart() override;
    void OnDisable() override;

    Chapter Current() const;
    void Advance();
    void OnClickTab();
    void OnClickTapLayer();
    void OnClickLiftedTile();
    Routine PointAtUseCoro(Handle<Object> useButton);
    void RunSharedStep(int step);
    void AskForTab(const Chapter& chapter);
    void AskForTile(const Chapter& chapter);
    void AskForPlacement(const Chapter& chapter);
    void Leave();
    void Finish();
    void Say(const std::string& key, float y);
    void PointAt(Object& control, bool fromAbove);

    BlockUIHandler& blockUIHandler;
    MonsterUIHandler& monUIHandler;
    Handle<CollectionSlot> lifted_;
    bool wonTheLesson_ = false;

    Object* tutoPanel = nullptr;
    Object* tutoBlockBtn = nullptr;
    Object* tutoMonBtn = nullptr;
    Object* tutoSlot = nullptr;
    Object* tutoExplainPop = nullptr;
    ui::Text* tutoText = nullptr;
    ui::Image* tutoDimedImage = nullptr;
    Object* nextStepBtnObj = nullptr;
    Object* tapDimed = nullptr;
    Object* tapHint = nullptr;
    Object* fingerRect = nullptr;
};

}  // namespace gridhold
