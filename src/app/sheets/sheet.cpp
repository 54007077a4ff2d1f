#include "app/sheets/sheet.h"

#include "engine/host/engine.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

constexpr float kCardOverhang = 80;  // below the screen, so that its bounce shows no edge
constexpr float kSlideSeconds = 0.2f;

void SlideUp(Object& card) {
    const float rest = card.LocalPosition().y;
    // Starts one card height below its resting place: a card 700 high that rests at -80 rises from
    // -780.
    card.SetLocalPosition({0, rest - ui::RectOf(card).Length(ui::kY), 0});
    tween::LocalMoveY(card, rest, kSlideSeconds).SetEase(Ease::OutCubic).OnRealTime();
}

}  // namespace

void Sheet::Show(const std::string& name, Action onCancel, const std::function<ui::Node(Sheet&)>& content) {
    const auto layout = [&](Sheet& sheet) -> ui::Node {
        return ui::Screen(theme::kServiceLayer, content(sheet)).Name(name);
    };
    ui::Build<Sheet>(SceneRoot(), layout, std::move(onCancel));
}

void Sheet::OnCreate() {
    KeepAcrossScenes(Owner());
    Engine::Get().polling.Connect(*this, [this] {
        if (Input::TakeBack()) End(onCancel_);
    });
}

Action Sheet::Answer(Action answer) { return Bind(*this, &Sheet::End, std::move(answer)); }

void Sheet::End(const Action& answer) {
    // A second tap, or the back key after a tap, finds the sheet already doomed and gives no
    // second answer.
    if (Owner().IsDoomed()) return;
    Owner().Destroy();
    // The answer may be onCancel_ itself, so this relies on Destroy leaving the component in place
    // until the call is over.
    answer();
}

ui::Node StandInTag() { return theme::Tag(theme::Caption("stand_in", theme::kSmallSize), theme::kMagic); }

ui::Node SheetText(ui::Node label, float height) {
    return label.Tint(theme::kDarkText).Outline(0).StretchX().Height(height);
}

ui::Node BottomSheet(std::string icon, std::string titleKey, const ui::Nodes& rows) {
    const ui::Node heading =
        ui::Row(theme::kGap, theme::Icon(std::move(icon), 88),
                SheetText(theme::Caption(std::move(titleKey), theme::kHeadingSize), 88).Align(ui::kLeft).NoWrap(),
                StandInTag())
            .StretchX();
    // The card hangs 80 below the edge and has 136 of padding there, so 56 stay visible under the
    // last row.
    return theme::Dim().Add(ui::Column(theme::kGap, heading, theme::Divider(), rows)
                                .Background("sheet_card")
                                .StretchX(16, 16)
                                .Padding(56, 72, 56, 56 + kCardOverhang)
                                .Anchor(ui::kBottom)
                                .At(0, -kCardOverhang)
                                .Do(SlideUp));
}

}  // namespace gridhold
