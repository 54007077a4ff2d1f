/*
 * Builds the window in which tiles are picked, and fills the popup's widget pointers through Ref
 * on the way. From top to bottom it holds the count with the selection and sort controls, the grid
 * of candidates, the hint and the confirm buttons.
 */
#include "foundation/widgets/widgets.h"
#include "lobby/collection/destroy_manager.h"
#include "lobby/collection/sort_manager.h"

namespace gridhold {

ui::Node DestroyManager::Layout(DestroyManager& popup) {
    using namespace theme;
    const ui::Node controls =
        ui::Box(
            Pill("icon_check", 200).Name("Count").Anchor(ui::kLeft).At(26, 0).Ref(popup.countTMP),
            ui::Row(kSmallGap, Dropdown(310).Name("Select").Ref(popup.selectDropdown).Do([&popup](Object&) {
                // The popup's pointer is read when this callback runs, so it must have been filled
                // by then.
                popup.selectDropdown->onValueChanged.Connect(Bind(popup, &DestroyManager::OnValueChagedSelectDropdown));
            }),
                    popup.SortControl().Width(310).Ref(popup.sortMgr))
                .Anchor(ui::kRight))
            .Height(86);
    // The note and the grid share one tray, and UpdateCount shows the note while there are no
    // candidates.
    const ui::Node candidates = Tray().Height(960).Add(
        ui::Column(kGap, Icon("icon_box_open", 220).Alpha(0.6f), Note("destroy_empty", kValueSize).Size(700, 100))
            .Ref(popup.emptyNote),
        ScrollList(ui::Grid(4, kGridCardSize, {kGap + 4, kGap}).Padding(0, kGap, 0, kGap).Ref(popup.slotParent))
            .Stretch(8)
            .Ref(popup.scrollView));
    // Both confirm buttons are built here, and Open leaves one of them active to suit the purpose.
    return Window({.onClose = Bind(popup, &DestroyManager::CloseDestroyPop), .width = 984, .tone = kDanger},
                  ui::Column(kGap, controls, candidates, Note("", kValueSize).StretchX().Height(88).Ref(popup.hintTMP),
                             Button("icon_trash", "destroy_confirm", kDanger,
                                    Bind(popup, &DestroyManager::OnClickDestroyButton))
                                 .Ref(popup.destroyBtn),
                             Button("destroy_choose", kPrimary, Bind(popup, &DestroyManager::OnClickChoiceButton))
                                 .Ref(popup.choiceBtn)))
        .Ref(popup.titleTMP);
}

}  // namespace gridhold
