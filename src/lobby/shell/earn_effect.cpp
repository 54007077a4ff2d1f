/*
 * Scatters a handful of icons from one point, gathers them on a target, gives the target a punch
 * and destroys itself. Create builds the hidden icons, the Play methods choose the target, and Fly
 * runs the animation. The effect must be in position before it plays, because Fly works out the
 * target relative to where the effect stands at that moment.
 */
#include "lobby/shell/earn_effect.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/result/game_clear_ui_handler.h"

namespace gridhold {
namespace {

constexpr int kIconCount = 9;
constexpr float kIconSize = 104;
// The reach on each axis in both directions, so the icons spread over a square of 400 by 400.
constexpr float kScatter = 200;
constexpr float kLegSeconds = 0.5f;
constexpr float kArrivalScale = 0.6f;

}  // namespace

EarnEffect& EarnEffect::Create(Object& parent) {
    return ui::Build<EarnEffect>(parent, [](EarnEffect& effect) {
        ui::Node icons = ui::Box().Size(0).Name("EarnEffect").SortOrder(theme::kEffectLayer);
        for (int i = 0; i < kIconCount; ++i)
            icons.Add(theme::Icon("icon_coin", kIconSize).Hidden().Ref(effect.testRect));
        return icons;
    });
}

void EarnEffect::PlayFrom(const ui::Rect& source, int itemID) {
    EarnEffect& effect = Create(*LobbyUIManager::Instance()->earnEffParent);
    ui::RectOf(effect).SetCanvasPosition(source.CanvasPosition());
    effect.PlayEffect(itemID);
}

void EarnEffect::PlayEffect(int itemID) { Fly(itemID, LobbyUIManager::Instance()->IconOf(itemID)); }

void EarnEffect::PlayEffectInPuzzle(int itemID) {
    Fly(itemID, ui::RectOf(*PuzzleUIManager::Instance()->gameClearPanel->clearIconTrf));
}

void EarnEffect::Fly(int itemID, ui::Rect& target) {
    const Item* item = Content().itemConfig.GetItemData(itemID);
    // The icons move in the effect's own space, so the target is converted into it. Without
    // scaling, an effect at (100, 50) and a target at (300, 650) give (200, 600).
    const Vec2 fPos = ui::RectOf(*this).ToCanvas().Unapply(target.CanvasPosition());
    for (ui::Rect* rect : testRect) {
        Object& icon = rect->Owner();
        // For an unknown item the icons keep the coin they were built with.
        if (item) icon.Get<ui::Image>()->SetPicture(item->itemIcon);
        icon.SetActive(true);
        const float x = Random::Looks().Float(-kScatter, kScatter);
        const float y = Random::Looks().Float(-kScatter, kScatter);
        // Join runs beside the step before it, so there are two legs of kLegSeconds: out with a
        // full turn, then in while shrinking.
        tween::Sequence(icon)
            .Append(tween::AnchoredMove(icon, {x, y}, kLegSeconds))
            .Join(tween::LocalSpin(icon, {0, 0, 360}, kLegSeconds))
            .Append(tween::AnchoredMove(icon, fPos, kLegSeconds).SetEase(Ease::InQuad))
            .Join(tween::Scale(icon, kArrivalScale, kLegSeconds));
    }
    // Two legs of 0.5 seconds make 1 second, the length of the sequences above; a change to their
    // legs must be made here too. The target is held by a handle because it may be gone by the
    // time the icons land.
    tween::After(Owner(), 2 * kLegSeconds, [this, landing = Handle<Object>(target.Owner())] {
        if (landing) tween::PunchScale(*landing, Vec3{0.35f}, 0.35f);
        Owner().Destroy();
    });
}

}  // namespace gridhold
