/*
 * Builds the quest window from the configured pages, with a tab and a list of rows for each. Ref
 * collects the lists, tab highlights and captions in the QuestUIHandler, which later shows one
 * page by its index. Each row is a QuestSlot of its own that handles its button alone.
 */
#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"
#include "lobby/lobby_content.h"
#include "lobby/windows/quests.h"

namespace gridhold {

using namespace theme;

namespace {

ui::Node QuestRow(const Quest& quest) {
    // The quest is captured by value, so the builder holds its own copy and does not lean on the
    // caller's reference.
    return ui::Widget<QuestSlot>([quest](QuestSlot& slot) -> ui::Node {
        // Kept for the click, which checks whether the reward is a currency. The same id must
        // exist in the item configuration, since its row is dereferenced for the icon below.
        slot.rewardID = quest.rewardID;
        // The order of the children matters: the dark sheet comes after the icon and caption and
        // so covers them, while the button follows it and stays clear. The stamp is a child of the
        // sheet and appears along with it.
        return ui::Picture(Painted("panel", kPaper, "r=30,lip=9"))
            .StretchX()
            .Height(164)
            .Name(quest.text)
            .Add(Icon(Painted("tile", kAction), 124)
                     .Anchor(ui::kLeft)
                     .At(20, 6)
                     .Add(Icon(quest.icon, 78).At(0, 5),
                          Icon(Content().itemConfig.GetItemData(quest.rewardID)->itemIcon, 48)
                              .Anchor(ui::kBottomRight)
                              .At(12, -6)
                              .Ref(slot.rewardImg)),
                 Caption(quest.text, kValueSize).Tint(kDarkText).Outline(0).Align(ui::kLeft).Stretch(176, 14, 236, 22),
                 Icon("rounded:r=30", 0)
                     .Stretch()
                     .Tint(kInk.WithAlpha(0.55f))
                     .Hidden()
                     .Ref(slot.dimmed)
                     .Add(Icon("stamp", 120).Anchor(ui::kLeft).At(22, 6).Rotate(-12).With<PopIn>()),
                 Button("quest_check", kAdd, Bind(slot, &QuestSlot::OnClickRewardButton))
                     .Size(200, 104)
                     .Anchor(ui::kRight)
                     .At(-22, 6)
                     .Ref(slot.rewardBtn)
                     .Ref(slot.btnText));
    });
}

// Adds one highlight and one caption to the handler's lists, so tabs must be made in page order
// for the index bound here to find them.
ui::Node QuestTab(QuestUIHandler& quests, const QuestPage& page, int index) {
    return Tappable(
               ui::Box(
                   Icon(Painted("button", kPanel), 0)
                       .Stretch()
                       .Ref(quests.onImage)
                       .Add(Icon("rounded:r=4", 0).Size(110, 8).Tint(kPrimary.Light()).Anchor(ui::kBottom).At(0, 16)),
                   Caption(page.title).Stretch(10, 0, 10, 12).NoWrap().Ref(quests.nameTexts)),
               Bind(quests, &QuestUIHandler::TapQusetUI, index))
        .Name(page.title);
}

ui::Node QuestLayout(QuestUIHandler& quests) {
    ui::Node tabs = ui::Row(0).Background("well").StretchX().Height(100);
    ui::Node tray = TrayColumn(0).Padding(20, 24, 20, 28);
    int index = 0;
    // One pass makes the tab and the list of a page, which keeps their positions equal: the third
    // page has index 2 in onImage, nameTexts and questPanels alike. All the lists share the tray,
    // and the handler's OnCreate hides those that are not open.
    for (const QuestPage& page : LobbyContent().questPages) {
        tabs.Add(QuestTab(quests, page, index++));
        ui::Node list = ui::Column(18).StretchX().Ref(quests.questPanels);
        for (const Quest& quest : page.quests) list.Add(QuestRow(quest));
        tray.Add(list);
    }
    // Shared by the window's own closing control and the area outside. It only hides the window,
    // so finished rows stay marked while the object lives.
    const Action close = [&quests] { quests.Owner().SetActive(false); };
    const ui::Node content = ui::Column(kGap, tabs, tray, Note("quest_hint", kValueSize).StretchX().Height(42));
    // The way out lies behind the frame, so that a touch on the window itself does not reach it.
    return Window({.title = "quests", .onClose = close}, content)
        .Name("Quests")
        .Add(ui::Box().Name("Outside").OnClick(close).Do([](Object& outside) { outside.SetSiblingIndex(0); }));
}

}  // namespace

ui::Node QuestWindow() { return ui::Widget<QuestUIHandler>(QuestLayout); }

}  // namespace gridhold
