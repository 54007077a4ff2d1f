/*
 * Builds small UI trees, plays touches on them and checks where elements end up and who hears
 * what. Points are given in canvas units, with the origin at the bottom left and y upwards, and
 * are turned into screen points before the host gets them. A touch is followed by a frame, in
 * which handlers and buttons write into the journal. Taking the journal empties it, while tests
 * that read it directly see everything since they began.
 */
#include "engine/ui/ui.h"

#include "engine/ui/inspect.h"
#include "support/engine_test.h"

namespace gridhold::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Phase = TouchEvent::Phase;
using Journal = std::vector<std::string>;

// The middle of a canvas of 1080 by 1920, where a node without an anchor or offset is placed.
constexpr Vec2 kMiddle{540, 960};

MATCHER_P2(IsAt, x, y, testing::PrintToString(std::pair(x, y))) {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.1f;
}

struct Noting : Component {
    explicit Noting(Journal* target) : journal(target) {}
    void Note(const std::string& event) { journal->push_back(Owner().name + " " + event); }
    // Points at the fixture's journal and is not owned.
    Journal* journal;
};

struct Pressed : Noting, PressHandler {
    using Noting::Noting;
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

// Follows the finger, and lets touches through until it is released.
struct Carried : Noting, PressHandler, DragHandler {
    using Noting::Noting;
    void OnBeginDrag(const PointerEvent&) override {
        Note("begin");
        // While carried, the card lies under the finger. It has to let touches through so that the
        // element beneath it can be found as the place to drop on.
        Owner().Get<Image>()->SetCatchesTouches(false);
    }
    void OnDrag(const PointerEvent& event) override { RectOf(*this).SetCanvasPosition(event.position); }
    void OnPointerUp(const PointerEvent&) override {
        Note("up");
        // Catches touches again before the drop is delivered, so a drop target looked up after
        // this call would be the card itself.
        Owner().Get<Image>()->SetCatchesTouches(true);
    }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct DroppedOn : Noting, DropHandler {
    using Noting::Noting;
    void OnDrop(const PointerEvent& event) override { Note("gets " + event.dragged->name); }
};

class UiTest : public EngineTest {
protected:
    // Returns the object of the given node, which is the first child of its screen. Earlier
    // screens stay, so several calls put screens on top of each other.
    Object& Show(Node node, int order = 0) { return Build(SceneRoot(), Screen(order, node)).Child(0); }
    // The name must exist, as the result is used without a check. Inactive objects are found too.
    static Object& Named(std::string_view name) { return *SceneRoot().Find(name); }
    static Vec2 PlaceOf(std::string_view name) { return RectOf(Named(name)).CanvasPosition(); }
    static Node Tile(std::string name, float side = 100) { return Fill(kWhite).Size(side).Name(std::move(name)); }
    Node Key(const std::string& name) {
        // The name is copied into the handler, which outlives this call.
        return Tile(name).OnClick([this, name] { journal.push_back(name); });
    }

    void Touch(Phase phase, Vec2 point) {
        host.Touch(phase, CanvasToScreen(point));
        host.RunFrame();
    }
    void Tap(Vec2 point) {
        // No frame is run between down and up, so both arrive in the same frame.
        host.Touch(Phase::Down, CanvasToScreen(point));
        Touch(Phase::Up, point);
    }
    // Leaves the finger down at the end, so a test can wait or look before it lifts it.
    void Pull(Vec2 from, Vec2 to, int frames = 10) {
        Touch(Phase::Down, from);
        for (int i = 1; i <= frames; ++i) Touch(Phase::Move, from + (to - from) * (float(i) / float(frames)));
    }
    void Drag(Vec2 from, Vec2 to) {
        Pull(from, to);
        Touch(Phase::Up, to);
    }
    Journal TakeJournal() { return std::exchange(journal, {}); }

    // Fifty keys of 100 in a view 600 high.
    ScrollView& ShowList() {
        Node keys = Column(0);
        for (int i = 0; i < 50; ++i) keys.Add(Key(std::to_string(i)));
        // The keys are 50 * 100 = 5000 high, so the list can scroll by 5000 - 600 = 4400. The view
        // covers y from 660 to 1260.
        return *Show(Scroll(keys, kY, Fill(kWhite).Width(10).Name("Thumb")).Size(400, 600)).Get<ScrollView>();
    }

    Journal journal;
};

TEST_F(UiTest, TheCanvasKeepsItsWidthOnTallScreensAndIsCentredOnWideOnes) {
    Show(Tile("Corner").Anchor(kTopRight).At(-10, -20));
    // The middle of the tile is half its side further in than its offset: 1080 - 10 - 50 and 1920
    // - 20 - 50.
    EXPECT_THAT(PlaceOf("Corner"), IsAt(1020, 1850));
    // The width of 540 gives half a pixel per unit, so the canvas is 1200 / 0.5 = 2400 high and
    // the corner moves up to 2400 - 70 = 2330.
    Application::Get().SetScreenSize({540, 1200});
    EXPECT_THAT(PlaceOf("Corner"), IsAt(1020, 2330));
    // Here the height decides, again half a pixel per unit. The canvas takes 540 of the 1540
    // pixels, leaving 500 on either side, so screen x 500 is canvas x 0.
    Application::Get().SetScreenSize({1540, 960});
    EXPECT_THAT(CanvasSize(), IsAt(1080, 1920));
    EXPECT_THAT(ScreenToCanvas({500, 480}), IsAt(0, 960));
}

TEST_F(UiTest, StretchingScalingAndTurningPlaceChildren) {
    Show(Box(Box(Tile("Dot").At(100, 0)).Name("Turned").Size(400).Scale(2).Rotate(90),
             Box().Name("Inset").Stretch(10, 20, 30, 40), Tile("Grown").Pivot(kLeft).Scale(3)));
    // The offset of 100 is doubled by the scale and turned to point upwards: 960 + 200.
    EXPECT_THAT(PlaceOf("Dot"), IsAt(540, 1160));
    // The insets go left, top, right, bottom: 10 and 40 at the lower corner, 1080 - 30 and 1920 -
    // 20 at the upper one.
    EXPECT_THAT(RectOf(Named("Inset")).CanvasBox().min, IsAt(10, 40));
    EXPECT_THAT(RectOf(Named("Inset")).CanvasBox().max, IsAt(1050, 1900));
    // Scaling starts from the pivot, so the left edge stays at 490 while the height grows to 150
    // on either side of 960.
    EXPECT_THAT(RectOf(Named("Grown")).CanvasBox().min, IsAt(490, 810));

    RectOf(Named("Dot")).SetCanvasPosition({300, 400});
    EXPECT_THAT(PlaceOf("Dot"), IsAt(300, 400));
    // The dot leaves a parent that is turned and scaled for one that is neither, and must stay
    // where it is on the canvas.
    RectOf(Named("Dot")).MoveInto(Named("Inset"));
    EXPECT_THAT(PlaceOf("Dot"), IsAt(300, 400));
}

TEST_F(UiTest, RowsAndColumnsFitTheirChildrenAndShareSpareRoom) {
    Show(Column(10, Tile("First"), Tile("Hidden").Hidden(), Space(30),
                Row(20, Tile("Left"), Box().Name("Spare"), Tile("Right")).Width(600), Tile("Flush").Anchor(kLeft),
                Tile("Badge").Floating().Anchor(kTopRight))
             .Padding(5, 10, 15, 20)
             .Name("Column"));
    // The width is the row's 600 plus 5 and 15 of padding. The height is 100 + 30 + 100 + 100,
    // three gaps of 10, and 10 and 20 of padding. The hidden and the floating tile take no room
    // and add no gap.
    EXPECT_THAT(RectOf(Named("Column")).Size(), IsAt(620, 390));
    EXPECT_THAT(PlaceOf("First"), IsAt(535, 1095));
    EXPECT_THAT(PlaceOf("Left"), IsAt(285, 945));
    // What is left of 600 after two tiles of 100 and two gaps of 20.
    EXPECT_THAT(RectOf(Named("Spare")).Size(), IsAt(360, 100));
    EXPECT_THAT(PlaceOf("Right"), IsAt(785, 945));
    EXPECT_THAT(PlaceOf("Flush"), IsAt(285, 835));
    // The floating tile is anchored to the column's own corner at (850, 1155), and padding does
    // not move it.
    EXPECT_THAT(PlaceOf("Badge"), IsAt(800, 1105));
}

TEST_F(UiTest, GridsLayOutWhenAskedAndLeaveAMovedTileAloneUntilSomethingChanges) {
    Object& grid = Show(Grid(2, {100, 100}, {10, 10}).Anchor(kTopLeft).Add(Tile("A"), Tile("B"), Tile("C")).Hidden());
    // The grid is hidden and no frame has run, so asking for the place is what lays it out. C is
    // in the second row: 1920 - 100 - 10 - 50 = 1760.
    EXPECT_THAT(PlaceOf("C"), IsAt(50, 1760));
    Named("C").SetSiblingIndex(1);
    EXPECT_THAT(PlaceOf("C"), IsAt(160, 1870));

    grid.SetActive(true);
    RectOf(Named("B")).SetCanvasPosition(kMiddle);
    host.RunFrame();
    // Moving a tile by hand does not count as a change, so the next frame must not put it back.
    EXPECT_THAT(PlaceOf("B"), IsAt(540, 960));
    Named("A").Destroy();
    // The order is now C, B, so B has the second cell. The layout leaves A out at once, without
    // waiting for the end of the frame.
    EXPECT_THAT(PlaceOf("B"), IsAt(160, 1870));
}

TEST_F(UiTest, ATileLentOutOfAHiddenGridComesBackToItsCell) {
    Object& grid = Show(Grid(2, {100, 100}, {0, 0}).Add(Tile("A"), Tile("B")));
    host.RunFrame();
    Named("B").SetParent(*grid.Parent(), Object::Keep::Local);
    Named("B").SetLocalPosition(Vec3(0));
    grid.SetActive(false);
    host.RunFrame();
    // The tile comes back while the grid is hidden and still has its foreign position. Showing the
    // grid must lay it out again, with B at 540 + 50.
    Named("B").SetParent(grid, Object::Keep::Local);
    grid.SetActive(true);
    EXPECT_THAT(PlaceOf("B"), IsAt(590, 960));
}

TEST_F(UiTest, AWidgetHasItsPartsBeforeItIsCreated) {
    struct Card : Component {
        // Reads through the pointer without a check, so the layout must have filled it before this
        // runs.
        void OnCreate() override { seen = title->GetText(); }
        Text* title = nullptr;
        std::string seen;
    };
    const auto layout = [](Card& card) { return Box(Box(Label("Slime", 30)).Ref(card.title)); };
    EXPECT_EQ(Build<Card>(Show(Box()), layout).seen, "Slime");
    // A hidden widget is built but not yet created, so nothing has been read.
    EXPECT_EQ(Show(Widget<Card>(layout).Hidden()).Get<Card>()->seen, "");
}

TEST_F(UiTest, ATouchGoesToTheTopmostCatcherAndBubblesToAnEnabledHandler) {
    // On a higher screen this fill catches every touch although it cannot be seen.
    Object& glass = Show(Fill(kTransparent), 1);
    // The label lies over "Inner" as a later sibling, but text does not catch touches, so "Inner"
    // still gets them.
    Show(Box(Key("Under"),
             Box(Tile("Inner").With<Pressed>(&journal), Label("Text", 40)).Name("Outer").With<Pressed>(&journal)));
    Tap(kMiddle);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    glass.Add<Group>().SetBlocksTouches(false);
    Tap(kMiddle);
    EXPECT_THAT(TakeJournal(), ElementsAre("Inner down", "Inner up", "Inner click"));

    // Its picture goes on catching the touch. Only the handler is off, so the events pass up to
    // "Outer".
    Named("Inner").Get<Pressed>()->SetEnabled(false);
    Tap(kMiddle);
    EXPECT_THAT(TakeJournal(), ElementsAre("Outer down", "Outer up", "Outer click"));

    // Order 2 lifts this key above both screens, out of its place beneath "Outer".
    Named("Under").Add<Canvas>(2);
    Tap(kMiddle);
    EXPECT_THAT(TakeJournal(), ElementsAre("Under"));
}

TEST_F(UiTest, ReleaseGoesToThePressedElementAndClicksOnlyOverIt) {
    Show(Row(0, Tile("A").With<Pressed>(&journal), Tile("B").With<Pressed>(&journal)));
    Drag(PlaceOf("A"), PlaceOf("B"));
    EXPECT_THAT(TakeJournal(), ElementsAre("A down", "A up"));

    // Remembered now, because the tile can no longer be asked once it is destroyed.
    const Vec2 place = PlaceOf("A");
    Touch(Phase::Down, place);
    Named("A").Destroy();
    host.RunFrame();
    Touch(Phase::Up, place);
    EXPECT_THAT(TakeJournal(), ElementsAre("A down"));
}

TEST_F(UiTest, ADragCancelsTheClickAndItsDropTargetIsPickedBeforeRelease) {
    Show(Box(Tile("Slot").At(0, 300).With<DroppedOn>(&journal), Tile("Card").With<Carried>(&journal)));
    // Stays just short of the threshold, so the touch is still a click and no drag begins.
    Drag(kMiddle, kMiddle + Vec2(kDragThreshold - 2, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("Card up", "Card click"));
    Drag(kMiddle, PlaceOf("Slot"));
    // The slot gets the card although the card catches touches again from "Card up" onwards, so
    // the target must have been chosen earlier.
    EXPECT_THAT(TakeJournal(), ElementsAre("Card begin", "Card up", "Slot gets Card", "Card end"));
}

TEST_F(UiTest, AButtonThatIsNotInteractableSwallowsTheTouch) {
    Object& window = Show(Box(Key("Under"), Key("Over")));
    Button& button = *Named("Over").Get<Button>();
    // The key still covers "Under". If it let the touch through, the journal would hold "Under".
    button.SetInteractable(false);
    Tap(kMiddle);
    button.SetInteractable(true);
    window.Add<Group>().SetInteractable(false);
    Tap(kMiddle);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(UiTest, APressedButtonShrinksButStillClicksAtItsEdge) {
    Button& button = *Show(Key("Key")).Get<Button>();
    // One unit inside the edge at 50. Pressed, the button is drawn at less than 0.95 of its size
    // and ends before 47.5, so the touched area must not shrink along with the look.
    Touch(Phase::Down, kMiddle + Vec2(49, 0));
    host.RunFor(0.2);
    EXPECT_LT(button.CurrentLook().scale, 0.95f);
    Touch(Phase::Up, kMiddle + Vec2(49, 0));
    host.RunFor(0.3);
    EXPECT_EQ(button.CurrentLook().scale, 1);
    EXPECT_THAT(journal, ElementsAre("Key"));
}

TEST_F(UiTest, ASliderClampsFollowsTheFingerAndReportsOnlyChanges) {
    Slider& slider = *Show(SliderOf(Box().Size(400, 40), Fill(kWhite).Name("Fill"), Tile("Knob"))).Get<Slider>();
    std::vector<float> reports;
    slider.onValueChanged.Connect([&](float value) { reports.push_back(value); });
    // Limited to the top of the range, 1, and reported as that. Setting 1 again changes nothing,
    // and the silent NAN leaves no trace in the reports.
    slider.SetValue(7);
    slider.SetValue(1);
    slider.SetValueSilently(NAN);
    slider.SetRange(0, 8);
    // The slider runs from 340 to 740, so a touch at 440 is a quarter of the way, or 2 in the
    // range of 8.
    Tap(kMiddle - Vec2(100, 0));
    EXPECT_THAT(reports, ElementsAre(1, 2));
    EXPECT_THAT(PlaceOf("Knob"), IsAt(440, 960));
    EXPECT_THAT(RectOf(Named("Fill")).CanvasBox().max, IsAt(440, 980));
    // The finger leaves the slider both sideways and downwards. The drag still belongs to it, and
    // the value stops at the end.
    Drag(PlaceOf("Knob"), {1070, 100});
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(UiTest, AToggleShowsItsMarkAndReportsOnlyChanges) {
    Toggle& toggle = *Show(ToggleOf(Tile("Face"), Tile("Mark"))).Get<Toggle>();
    std::vector<bool> reports;
    toggle.onValueChanged.Connect([&](bool on) { reports.push_back(on); });
    // The toggle is off already, so this is not reported. The next line changes it without a
    // report but shows the mark.
    toggle.SetOn(false);
    toggle.SetOnSilently(true);
    EXPECT_TRUE(Named("Mark").IsActive());
    Tap(kMiddle);
    EXPECT_FALSE(Named("Mark").IsActive());
    toggle.SetOn(true);
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(UiTest, ADropdownOpensOnScreenOverEverythingAndClosesOnAnyTouch) {
    Text* caption = nullptr;
    const auto option = [](const std::string&, bool) { return Box().Height(80); };
    // The dropdown stands at the bottom edge inside a clipping box no higher than itself, so its
    // list can be touched only if it opens upwards and escapes the clipping.
    Show(Box(Box(DropdownOf(Box(Label("", 30).Ref(caption)), Column(0), option).Name("Sort"))
                 .Size(300, 80)
                 .Anchor(kBottom)
                 .Clip(),
             Key("Other")));
    Dropdown& dropdown = *Named("Sort").Get<Dropdown>();
    dropdown.SetOptions({"Grade", "Level", "Shape"});
    dropdown.onValueChanged.Connect([&](int value) { journal.push_back(std::to_string(value)); });
    // The second round picks the same option again, which closes the list but must not be
    // reported.
    for (int time = 0; time < 2; ++time) {
        Tap(PlaceOf("Sort"));
        Tap(PlaceOf("Option1"));
    }
    Tap(PlaceOf("Sort"));
    // This touch only closes the list. The key beneath does not hear it, so "Other" is missing
    // from the journal.
    Tap(PlaceOf("Other"));
    EXPECT_EQ(SceneRoot().Find("Options"), nullptr);
    EXPECT_EQ(caption->GetText(), "Level");
    // Limited to the last of the three options, which is reported as 2.
    dropdown.SetValue(99);
    EXPECT_THAT(journal, ElementsAre("1", "2"));
}

TEST_F(UiTest, AListScrollsUnderItsButtonsAndClipsTheirTouches) {
    ScrollView& list = ShowList();
    // Key 6 covers y from 560 to 660, just below the view, so this touch must be cut off.
    Tap(PlaceOf("6"));
    Pull(kMiddle, kMiddle + Vec2(0, 250));
    // Holding the finger still takes away its speed, so the list does not glide on after the
    // release.
    host.RunFor(0.5);
    Touch(Phase::Up, kMiddle + Vec2(0, 250));
    host.RunFor(0.5);
    // The pull of 250 comes in moves of 25, and the first 25 go into starting the drag.
    EXPECT_NEAR(list.Offset(), 225, 1);
    Tap(PlaceOf("6"));
    EXPECT_THAT(journal, ElementsAre("6"));
}

TEST_F(UiTest, AFlungListGlidesEvenWhilePausedAndATouchStopsIt) {
    ScrollView& list = ShowList();
    // Gliding has to run on real time, since game time stands still here.
    Time::SetScale(0);
    Drag(kMiddle, kMiddle + Vec2(0, 250));
    host.RunFor(0.3);
    Touch(Phase::Down, kMiddle);
    const float stoppedAt = list.Offset();
    // The drag alone would bring the list to 225, so the rest is the glide.
    EXPECT_GT(stoppedAt, 400);
    host.RunFor(0.3);
    EXPECT_EQ(list.Offset(), stoppedAt);
}

TEST_F(UiTest, AListBouncesBackFromItsEndsAndFollowsTheWheel) {
    ScrollView& list = ShowList();
    Pull(kMiddle, kMiddle - Vec2(0, 500));
    // Past its end the list follows the finger only in part. Otherwise a pull of 500 would take it
    // well beyond 300.
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    Touch(Phase::Up, kMiddle);
    host.RunFor(3);
    EXPECT_EQ(list.Offset(), 0);

    host.TurnWheel(-100);
    host.RunFrame();
    // The wheel stops at the end of the list, at 5000 - 600, and does not carry it past.
    EXPECT_EQ(list.Offset(), 4400);
    EXPECT_NEAR(RectOf(Named("Thumb")).CanvasBox().min.y, 666, 0.1);
    list.ScrollTo(RectOf(Named("20")));
    // The key's middle is 2050 below the top of the list, so the offset becomes 1750 and places it
    // in the middle of the view.
    EXPECT_THAT(PlaceOf("20"), IsAt(540, 960));

    // With nothing left to scroll, the old offset must go back to zero and the thumb must hide.
    list.Content().Owner().DestroyChildren();
    host.RunFor(2);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_FALSE(Named("Thumb").IsActive());
}

TEST_F(UiTest, TextWrapsThenShrinksThenOverflows) {
    // The same text is put into ever tighter boxes. It wraps at full size while the height allows,
    // then shrinks to fit, and overflows only when even that is not enough. The number of lines is
    // not compared for a text that overflows.
    const struct {
        Vec2 box;
        int lines;
        bool shrinks;
        bool overflows;
    } cases[] = {{{600, 50}, 1, false, false},
                 {{200, 100}, 2, false, false},
                 {{200, 44}, 1, true, false},
                 {{60, 30}, 5, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.box.x << "x" << each.box.y);
        const Text& text = *Show(Label("Summon <color=#ffcc00>블록 소환</color>", 40).Size(each.box)).Get<Text>();
        if (!each.overflows) {
            EXPECT_EQ(text.Fitted().lineCount, each.lines);
        }
        EXPECT_EQ(text.Fitted().size < 40, each.shrinks);
        EXPECT_EQ(text.Overflows(), each.overflows);
    }
}

TEST_F(UiTest, ALabelWithNoSizePushesItsRowApartAsItGrows) {
    Text* price = nullptr;
    Show(Row(0, Label("5", 40).Ref(price), Tile("Icon")).Anchor(kLeft));
    const float before = PlaceOf("Icon").x;
    price->SetText("555");
    // The row starts at x = 0 and the icon's middle is 50 past the label, so taking off 50 leaves
    // the label's width. Three digits are three times as wide as one.
    EXPECT_NEAR(PlaceOf("Icon").x - 50, 3 * (before - 50), 0.1);
}

TEST_F(UiTest, InspectionTellsWhatAFingerCanReachAndWhatIsWrong) {
    Show(Box(Key("Free").At(0, 300).Add(Label("<color=#f00>Go</color>", 30).Name("Caption")), Key("Covered"),
             Tile("Cover"), Key("Away").At(0, 5000), Key("Faded").At(0, -300).Alpha(0)));
    Journal seen;
    for (const ElementInfo& element : VisibleElements()) {
        seen.push_back(element.object->name + " " + element.text + (element.touchPoint ? " reachable" : ""));
    }
    // "Free" takes its text from the label inside it. "Covered" can be seen but not touched. The
    // cover has neither text nor a touch handler and is not listed, nor are the key off the canvas
    // and the one that is fully faded.
    EXPECT_THAT(seen, ElementsAre("Free Go reachable", "Caption Go", "Covered "));
    EXPECT_THAT(FindFaults(), IsEmpty());

    // Three faults at once: a text too long for its box, a character reported by its code point
    // U+AC02, and a picture name that is not known. Further faults are allowed.
    Show(Box(Label("Far too long", 30).Size(30).Name("Tight"), Label("갂", 30), Picture("no_such_picture")));
    EXPECT_THAT(FindFaults(),
                testing::IsSupersetOf({HasSubstr("Canvas/Tight"), HasSubstr("U+AC02"), HasSubstr("no_such_picture")}));
}

}  // namespace
}  // namespace gridhold::ui
