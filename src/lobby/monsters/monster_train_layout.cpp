/*
 * Builds the widgets of the training screen: a list of missions and two windows, hidden at first,
 * for a mission's demands and its rewards. Layout fills missionData and then makes a row for each
 * entry, and the buttons of a row pass on the mission's index, not the mission. Ref stores the
 * built objects in the handler's fields, which is how the handler reaches them after the tree is
 * made. Both windows are built once and serve every mission, so they hold no mission's data here.
 */
#include "foundation/data/content.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/monsters/monster_train_handler.h"

namespace gridhold {

using namespace theme;

namespace {

constexpr int kRewardTiles = 3;

// None demands more than maxSelectMonsterCnt monsters or shows more than kRewardTiles rewards.
std::vector<MonsterMissionData> Missions() {
    using namespace Attribute;
    using namespace ItemId;
    // The lists go in pairs: atts[i] belongs to counts[i] and items[i] to amounts[i], so each pair
    // must have equal lengths. train_volcano, for example, demands two Fire and one Water, and
    // pays 2000 kGold, 5 kExpMedium and 1 kMonsterEvolve.
    const auto mission = [](const char* name, std::vector<int> atts, std::vector<int> counts, std::vector<int> items,
                            std::vector<int> amounts) {
        return MonsterMissionData{
            .name = name, .needAtt = atts, .needCnt = counts, .itemID = items, .itemCount = amounts};
    };
    // The position in this list is the order that the row buttons pass to the handler. Each
    // mission needs at least one attribute, and the first one also picks the pictures of its row,
    // so swapping Wind and Electric would change how train_ridge looks.
    return {mission("train_lake", {Water}, {1}, {kGold, kExpSmall}, {500, 5}),
            mission("train_ridge", {Wind, Electric}, {1, 1}, {kGold, kExpMedium}, {1000, 3}),
            mission("train_volcano", {Fire, Water}, {2, 1}, {kGold, kExpMedium, kMonsterEvolve}, {2000, 5, 1}),
            mission("train_canyon", {Ground, Wind}, {2, 1}, {kGold, kExpLarge, kNormalEgg}, {3000, 2, 1}),
            mission("train_storm", {Electric, Fire, Ground}, {1, 1, 1}, {kGem, kExpLarge, kRareEgg}, {50, 5, 1})};
}

// Shows one icon for each monster demanded, not one for each attribute: {Ground, Wind} with {2, 1}
// gives Ground, Ground, Wind.
ui::Node DemandIcons(const MonsterMissionData& mission) {
    ui::Node row = ui::Row(8);
    for (std::size_t i = 0; i < mission.needAtt.size(); ++i) {
        row.Add(ui::Nodes(mission.needCnt[i], Icon(Content().uiConfig.attIcon[mission.needAtt[i]], 60)));
    }
    return row;
}

}  // namespace

// The select places show an empty card as their ground, while other slots get a bare box of the
// same size, so both kinds have the same area to tap. The tap refers to the slot and the handler
// themselves, which must therefore live as long as the widget.
ui::Node MonsterTrainSlot::Layout(MonsterTrainSlot& slot, MonsterTrainHandler& handler, TrainSlotType type) {
    const ui::Node ground = type == TrainSlotType::Select ? EmptyCard(kGridCardSize) : ui::Box().Size(kGridCardSize);
    return Tappable(ground, [&] { handler.OnClickSlot(slot); }).Add(Card().Ref(slot.card_));
}

// Needs missionData to be filled already, with order inside it. The reference to the mission is
// used only while the row is built; the buttons keep the index.
ui::Node MonsterTrainHandler::MissionRow(MonsterTrainHandler& train, int order) {
    constexpr float kTextX = 236;
    const MonsterMissionData& mission = train.missionData[order];
    const UIConfig& pictures = Content().uiConfig;
    // front() has no meaning on an empty list, hence the rule that a mission demands something.
    // The map pictures are indexed in steps of kMapVariants for each attribute, and the row takes
    // the first of its attribute's run.
    const int home = mission.needAtt.front();
    return Tray()
        .Name("Mission" + std::to_string(order))
        .Height(212)
        .Add(Icon(pictures.attBgSprite[home], 0)
                 .Size(200, 184)
                 .Anchor(ui::kLeft)
                 .At(14, 0)
                 .Add(Icon(pictures.mapSprite[home * kMapVariants], 0).Size(186, 170).PreserveAspect()),
             Caption(mission.name, kButtonTextSize)
                 .StretchX(kTextX, kGap)
                 .Height(56)
                 .NoWrap()
                 .Align(ui::kLeft)
                 .At(0, 58),
             DemandIcons(mission).Anchor(ui::kLeft).At(kTextX, -32),
             ui::Row(
                 kSmallGap + 4,
                 IconButton("icon_gift", kMagic, Bind(train, &MonsterTrainHandler::OpenRewardPop, order), 100)
                     .Name("Rewards"),
                 Button("train_team", kAction, Bind(train, &MonsterTrainHandler::OpenDetailPop, order)).Size(220, 100))
                 .Anchor(ui::kBottomRight)
                 .At(-22, 24));
}

// Builds the places for the chosen monsters, the line of demands, the candidates and the train
// button.
ui::Node MonsterTrainHandler::DetailWindow(MonsterTrainHandler& train) {
    ui::Node places = ui::Row(kGap + 8).Height(kGridCardSize.y + kSmallGap);
    // Each pass adds one slot to selectSlotList and one icon to demandIcons, so the same index in
    // both means the same place.
    for (int place = 0; place < maxSelectMonsterCnt; ++place) {
        places.Add(ui::Widget<MonsterTrainSlot>([&train](MonsterTrainSlot& slot) {
                       return MonsterTrainSlot::Layout(slot, train, MonsterTrainSlot::TrainSlotType::Select);
                   })
                       .Name("Place" + std::to_string(place))
                       .Ref(train.selectSlotList)
                       .Add(Icon("att_0", 96).Ref(train.demandIcons)));
    }
    // The grid starts with no candidates; slotParent is kept so that tiles can be added under it.
    const ui::Node grid =
        ui::Grid(4, kGridCardSize, {14, 22}).Padding(0, kGap, 0, kGap).Name("Candidates").Ref(train.slotParent);
    // No title is given, because the same window serves whichever mission is opened.
    return Window(
               {.onClose = Bind(train, &MonsterTrainHandler::CloseDetailPop), .tone = kAction},
               ui::Column(kGap,
                          Well().Height(80).Add(ui::Label("", kBodySize)
                                                    .Name("Demand")
                                                    .Tint(kCreamText)
                                                    .Stretch(kGap, 0, kGap, 0)
                                                    .NoWrap()
                                                    .Ref(train.needMonText)),
                          places,
                          Tray().Height(620).Add(ScrollList(grid).Stretch(6).Ref(train.trainScrollRect),
                                                 Note("train_nobody", kValueSize).Stretch(60).Ref(train.noCandidates)),
                          Button("train", kAdd, Bind(train, &MonsterTrainHandler::OnClickTrainButton))
                              .Width(480)
                              .Ref(train.trainBtn)))
        .Name("Mission")
        .Ref(train.detailNameText);
}

ui::Node MonsterTrainHandler::RewardWindow(MonsterTrainHandler& train) {
    // One description is used for all kRewardTiles tiles. They start hidden because missions
    // differ in how many rewards they have: train_lake fills two of the three, train_volcano all
    // three.
    const ui::Node tile = ui::Picture(Painted("tile", kPlain))
                              .Size(kItemTileSize)
                              .Hidden()
                              .Ref(train.rewardItemSlot)
                              .Add(Icon("", 116).At(0, 12), ui::Label("", kBodySize).Anchor(ui::kBottom).At(0, 14));
    return Window({.title = "train_rewards",
                   .onClose = Bind(train, &MonsterTrainHandler::CloseRewardPop),
                   .width = 800,
                   .tone = kMagic},
                  Tray().Height(260).Add(ui::Row(kGap, ui::Nodes(kRewardTiles, tile))))
        .Name("MissionRewards");
}

ui::Node MonsterTrainHandler::Layout(MonsterTrainHandler& train) {
    // Must come before the rows, since MissionRow reads missionData by index.
    train.missionData = Missions();
    ui::Node rows = ui::Column(kSmallGap + 4, Note("train_hint", kValueSize).StretchX().Height(56).NoWrap());
    for (int order = 0; order < std::ssize(train.missionData); ++order) rows.Add(MissionRow(train, order));
    // Closing the screen only deactivates its object, so the widgets and the mission list stay for
    // the next opening.
    return ui::Box(
        Window({.title = "training", .onClose = [&train] { train.Owner().SetActive(false); }, .width = 960}, rows)
            .Name("Training"),
        DetailWindow(train).Hidden().Ref(train.detailPanel), RewardWindow(train).Hidden().Ref(train.rewardPanel));
}

}  // namespace gridhold
