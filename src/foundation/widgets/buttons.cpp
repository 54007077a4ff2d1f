/*
 * Builds buttons as trees of ui nodes: a painted face, the content on it, and a tap that plays the
 * click and runs the action. Tappable() wires the tap, and the other builders reach it directly or
 * through ButtonOf(). ButtonOf() also adds PaleWhenOff, which watches the button and swaps the
 * picture of its face; icon buttons, round buttons and shortcuts go without it. Price tags are
 * built first and filled by Price::Set(), which can be called again later.
 */
#include "foundation/widgets/buttons.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "foundation/data/content.h"
#include "foundation/services/sound_manager.h"
#include "foundation/widgets/labels.h"
#include "foundation/widgets/panels.h"

namespace gridhold::theme {
namespace {

// The height of the face's lower edge, which ButtonOf() keeps clear of content.
constexpr float kLip = 9;
constexpr float kGlyphShare = 0.5f;

// A dimmed gold or green is a muddy one, so a button that cannot be used wears no colour at all.
class PaleWhenOff : public Component {
    // The picture itself tells whether the face is pale, so no flag can fall out of step with it
    // when other code changes the picture.
    void OnLateUpdate() override {
        static const std::string kPaleFace = Painted("button", kPaper, "gloss=0");
        ui::Image& face = *Owner().Get<ui::Image>();
        const bool isPale = face.Picture() == kPaleFace;
        const bool isOn = Owner().Get<ui::Button>()->Interactable();
        if (isOn && isPale) face.SetPicture(colouredFace_);
        if (isOn || isPale) return;
        // Reached just when the button is off and its face still has colour. That includes a face
        // recoloured while off: the new picture is remembered here and comes back when the button
        // can be used again.
        colouredFace_ = face.Picture();
        face.SetPicture(kPaleFace);
    }

    std::string colouredFace_;
};

// Keeps an element that takes its content's width inside its parent.
class ShrinkToFit : public Component {
    void OnLateUpdate() override {
        const ui::Rect& rect = ui::RectOf(*this);
        const float room = rect.ParentRect()->Length(ui::kX) - kSmallGap;
        // Shrinks but never enlarges: with room for 200, content 250 wide is scaled to 0.8, and
        // content 150 wide stays at 1.
        Owner().SetLocalScale(std::min(1.0f, room / rect.Length(ui::kX)));
    }
};

ui::Node Glyph(std::string icon, float buttonSize) {
    // On a button of 100 the icon is 50 wide and sits 4 off the centre.
    return Icon(std::move(icon), buttonSize * kGlyphShare).At(0, buttonSize * 0.04f);
}

}  // namespace

void PlayClick() { PlaySound(SfxType::Click); }

ui::Node Tappable(ui::Node element, Action action) {
    return element.OnClick([action = std::move(action)] {
        // Comes before the test for an action, so a button without one still clicks.
        PlayClick();
        if (action) action();
    });
}

ui::Node ButtonOf(ui::Node content, Tone tone, Action action) {
    // The last inset is 6 + 9 = 15 against 6 on the opposite side, which centres the content on
    // the part above the lip.
    return Tappable(ui::Picture(Painted("button", tone))
                        .Size(kButtonSize)
                        .Add(ui::Box(std::move(content)).Stretch(18, 6, 18, 6 + kLip)),
                    std::move(action))
        .With<PaleWhenOff>();
}

ui::Node Button(std::string key, Tone tone, Action action) {
    return ButtonOf(Caption(key, kButtonTextSize).Stretch().NoWrap(), tone, std::move(action)).Name(key);
}

ui::Node Button(std::string icon, std::string key, Tone tone, Action action) {
    ui::Node content = ui::Row(kSmallGap + 4, Icon(std::move(icon), 56), Caption(key, kButtonTextSize).NoWrap());
    // The fitting is put on the whole row, so a long caption shrinks together with its icon.
    return ButtonOf(content.With<ShrinkToFit>(), tone, std::move(action)).Name(key);
}

ui::Node IconButton(std::string icon, Tone tone, Action action, float size) {
    // The shape follows the size: 80 gives a radius of 24, a lip of 7 and gloss. The gloss needs
    // more than 70, so a button of exactly 70 has none.
    const std::string shape = fmt::format("r={:.0f},lip={:.0f},gloss={}", size * 0.3f, size * 0.09f, size > 70 ? 1 : 0);
    return Tappable(ui::Picture(Painted("button", tone, shape)).Size(size).Name(icon).Add(Glyph(icon, size)),
                    std::move(action));
}

ui::Node RoundButton(std::string icon, Tone tone, Action action, float size) {
    return Tappable(ui::Picture(Painted("disc_button", tone)).Size(size).Name(icon).Add(Glyph(icon, size * 0.92f)),
                    std::move(action));
}

// The second Name() replaces the icon's name that RoundButton() gave.
ui::Node CloseButton(Action action) { return RoundButton("icon_close", kDanger, std::move(action)).Name("Close"); }

// The caption is 156 wide on a face of 132, so a long one may stand out at the sides.
ui::Node Shortcut(std::string icon, std::string key, Action action) {
    return Tappable(ui::Picture(Painted("button", kPlain, "r=36"))
                        .Size(132)
                        .Name(key)
                        .Add(Icon(std::move(icon), 92).At(0, 14),
                             Caption(key, kSmallSize).Size(156, 40).NoWrap().Anchor(ui::kBottom).At(0, -8)),
                    std::move(action));
}

// On a button that is off, PaleWhenOff keeps this picture as the colour to restore and pales the
// face again.
void SetTone(ui::Image& face, Tone tone) { face.SetPicture(Painted("button", tone)); }

void Price::Set(int itemID, int amount, bool affordable) {
    // An id without an item leaves the icon as it was; the amount is still shown.
    if (const Item* item = Content().itemConfig.GetItemData(itemID)) icon->SetPicture(item->itemIcon);
    amountText->SetText(std::to_string(amount));
    amountText->SetColor(affordable ? kWhite : kUnaffordable);
}

ui::Node PriceTag(int itemID, int amount, float fontSize) {
    // Set() writes through `icon` and `amountText`, so it runs in Do(), once Ref() has filled
    // them. The coin is just the picture to start with.
    return ui::Widget<Price>([=](Price& price) -> ui::Node {
        return ui::Row(kSmallGap, Icon("icon_coin", fontSize * 1.25f).Ref(price.icon),
                       ui::Label("", fontSize).NoWrap().Ref(price.amountText))
            .Do([&price, itemID, amount](Object&) { price.Set(itemID, amount); });
    });
}

ui::Node PriceButton(std::string key, int itemID, int amount, Tone tone, Action action) {
    // Without a key there is no caption, no name and no extra height.
    if (key.empty()) return ButtonOf(PriceTag(itemID, amount), tone, std::move(action));
    const ui::Node content =
        ui::Column(6, Caption(key, kValueSize).StretchX().Height(42).NoWrap(), PriceTag(itemID, amount, kBodySize));
    return ButtonOf(ui::Node(content).Stretch(), tone, std::move(action)).Height(144).Name(key);
}

}  // namespace gridhold::theme
