/*
 * Lays the theme's widgets, items and icons out on sheets and takes one picture of each sheet.
 * Sheets launches a single game and waits for its lobby, and then Controls, Items and Icons
 * describe their content as nodes. ShootSheet builds such a node over the scene, shoots it and
 * removes it again.
 */
#include <fmt/format.h>

#include "engine/render/pictures.h"
#include "foundation/data/content.h"
#include "foundation/services/language_manager.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"
#include "pilot/gallery/tours.h"

namespace gridhold {

using namespace theme;

namespace {

void ShootSheet(Gallery& gallery, Driver& game, const char* name, ui::Node content) {
    Object& sheet = ui::Build(SceneRoot(), ui::Screen(kServiceLayer, Page(), content));
    game.Wait(0.5);
    gallery.Shoot(name);
    // Removed before the next sheet is built, or the two would lie over each other.
    sheet.Destroy();
}

ui::Node WithValue(ui::Node slider, float value) {
    // The value is copied into the closure, which can outlive this function's parameter. The
    // node's object must carry a ui::Slider; Bar() goes through here too, so this holds for it as
    // well.
    return slider.Do([value](Object& object) { object.Get<ui::Slider>()->SetValue(value); });
}

ui::Node Cards() {
    // One shape and one monster for each grade, picked by i % Grade::kCount, so neither array may
    // be shorter than the number of grades.
    constexpr int kShapes[] = {101, 303, 404, 402, 406, 501};
    constexpr int kMonsters[] = {1, 12, 71, 10, 11, 69};
    ui::Node grid = ui::Grid(Grade::kCount, {160, 194}, {14, 28});
    // The first half of the cards shows blocks and the second half monsters, both in the order of
    // grades. With six grades, i = 7 is a monster card of grade 1 and shows monster 12.
    for (int i = 0; i < 2 * Grade::kCount; ++i) {
        grid.Add(
            Card({160, 194})
                .Do([i, shape = kShapes[i % Grade::kCount], monster = kMonsters[i % Grade::kCount]](Object& object) {
                    GradeCard& card = *object.Get<GradeCard>();
                    const int grade = i % Grade::kCount;
                    if (i < Grade::kCount) {
                        // The attribute wraps round by itself when there are more grades than
                        // attributes, and the level is the highest the grade allows.
                        card.ShowBlock(shape, i % Attribute::kCount, grade, CONSTANTS::maxLevelList[grade]);
                    } else {
                        card.ShowMonster(monster, grade, CONSTANTS::maxLevelList[grade]);
                    }
                    card.useIcon->SetActive(grade == Grade::A);
                    // Compares i and not the grade, so one block card alone is marked as selected,
                    // while the use icon above appears in both halves.
                    card.selectObj->SetActive(i == Grade::B);
                }));
    }
    return grid;
}

ui::Node Controls() {
    const ui::Node dropdown = Dropdown().Do([](Object& object) {
        object.Get<ui::Dropdown>()->SetOptions({LanguageManager::GetString("atk"), LanguageManager::GetString("def")});
    });
    // The empty callbacks make the buttons show their looks and do nothing. Widgets whose state is
    // not a parameter get it through Do, such as the second toggle, which is switched on beside
    // one left as it comes.
    return ui::Column(34, Banner("tab_block", "shop_greeting"), Ribbon(Caption("notice", kHeadingSize)),
                      ui::Row(kGap, Button("ok", kPrimary, {}).Width(240), Button("yes", kAdd, {}).Width(240),
                              Button("no", kPlain, {}).Width(240), Button("close", kDanger, {}).Width(240)),
                      ui::Row(kGap, PriceButton("shop_buy", ItemId::kGem, 300, kAction, {}),
                              Button("icon_ad", "shop_summon", kMagic, {}),
                              Shortcut("icon_book", "quests", {}).Add(AlertDot())),
                      ui::Row(kGap, dropdown, IconButton("icon_trash", kDanger, {}),
                              IconButton("icon_pause", kAction, {}), CloseButton({}), Toggle(),
                              Toggle().Do([](Object& object) { object.Get<ui::Toggle>()->SetOn(true); }),
                              Tag(Caption("att_0"), kDanger)),
                      ui::Row(48, WithValue(Slider(), 0.6f), WithValue(Bar(), 0.35f)),
                      ui::Row(48, Pill("icon_coin", 300, [] {}).Do([](Object& pill) {
                          pill.GetInChildren<ui::Text>()->SetText("12480");
                      }),
                              Figure("8,420"), Note("bag_hint").Size(460, 60)),
                      Cards())
        .StretchX();
}

ui::Node Items() {
    ui::Node grid = ui::Grid(4, {250, 330}, {8, 20});
    for (const Item& item : Content().itemConfig.itemList) {
        // The tile's second number only has to vary: id % 97 lies between 0 and 96, and neighbours
        // differ, as 2001 gives 61 and 2002 gives 62.
        grid.Add(ui::Column(kSmallGap, ItemTile({item.id, item.id % 97}, 220),
                            Caption(item.name, kSmallSize).Size(240, 70)));
    }
    return grid;
}

ui::Node Icons() {
    ui::Node grid = ui::Grid(8, {104, 104}, {26, 40});
    for (const std::string& name : Pictures::Names()) {
        // Takes names that begin with icon_, and those with _pack_ anywhere in them. A name with
        // icon_ only in its middle is left out.
        if (name.starts_with("icon_") || name.find("_pack_") != std::string::npos) grid.Add(Icon(name, 104));
    }
    return grid;
}

void Sheets(Gallery& gallery) {
    Driver& game = gallery.Launch(RichAccount());
    game.UntilScene("Lobby");
    ShootSheet(gallery, game, "theme_controls", Controls());
    ShootSheet(gallery, game, "theme_items", Items());
    ShootSheet(gallery, game, "theme_icons", Icons());
}

}  // namespace

Tours ThemeTours() { return {{"theme", Sheets}}; }

}  // namespace gridhold
