/*
 * Covers the text tables, the switch between languages and the shared popup. The language tests
 * start a manager in a bare engine scene and run frames by hand, because part of the texts and the
 * refresh of labels come only with later frames. The popup tests use the real title scene and
 * record callbacks in one list, so that both their order and their absence can be checked.
 */
#include <regex>
#include <set>

#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/ui/inspect.h"
#include "foundation/services/apply_language.h"
#include "foundation/services/popup_manager.h"
#include "foundation/widgets/widgets.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;

// Gives the set of marks such as {0} in a text. Order and repeats don't count, so a translation
// may move a mark but not lose or add one.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex mark(R"(\{\d\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), {}};
}

class LanguageTest : public EngineTest {
protected:
    static LanguageManager& Start() { return SceneRoot().AddChild("Texts").Add<LanguageManager>(); }
};

TEST_F(LanguageTest, EveryKeyIsThereOnceWithBothLanguagesAndGlyphsForThem) {
    std::set<std::string> keys;
    // One label shows every row in turn, both languages at once, and the interface is searched for
    // faults after each.
    ui::Text& label = *ui::Build(SceneRoot(), ui::Screen(0, ui::Label("", 30))).GetInChildren<ui::Text>();
    for (const char* file : {kLanguageDBEarly, kLanguageDBLate}) {
        const auto table = ReadLanguageTable(file);
        ASSERT_TRUE(table) << table.Error().message;
        for (const LanguageData& row : *table) {
            EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
            EXPECT_FALSE(row.kor.empty() || row.eng.empty()) << row.key;
            EXPECT_EQ(Placeholders(row.kor), Placeholders(row.eng)) << row.key;
            label.SetText(row.kor + "\n" + row.eng);
            EXPECT_THAT(ui::FindFaults(), testing::IsEmpty()) << row.key;
        }
    }
}

TEST_F(LanguageTest, LateTextsArriveByFramesAndAMissingKeyShowsItself) {
    // A stored language that is not known falls back to English, as the lookups below show.
    Prefs::SetString(LanguageManager::kPreference, "neither");
    Start();
    const std::vector<LanguageData> late = *ReadLanguageTable(kLanguageDBLate);
    // The argument is itself a mark, and must be put in as it is without being filled in a second
    // time.
    EXPECT_EQ(LanguageManager::GetString("daily_day", {"{0}"}), "Day {0}");
    EXPECT_EQ(LanguageManager::GetString(late.front().key), late.front().eng);
    // No frame has run yet, so the first late row is there but the last is not, and a key that is
    // not found is returned as its own text.
    EXPECT_EQ(LanguageManager::GetString(late.back().key), late.back().key);

    // One frame for each row is enough to bring in the whole late table.
    for (std::size_t frame = 0; frame < late.size(); ++frame) host.RunFrame();
    EXPECT_EQ(LanguageManager::GetString(late.back().key), late.back().eng);
}

TEST_F(LanguageTest, AChangeReachesShownLabelsAFrameLaterAndHiddenOnesWhenShown) {
    LanguageManager& texts = Start();
    ui::Text& shown = *ui::Build(SceneRoot(), theme::Caption("yes")).Get<ui::Text>();
    ui::Text& hidden = *ui::Build(SceneRoot(), theme::Caption("no").Hidden()).Get<ui::Text>();
    std::vector<std::string> heard;
    // The callback reads the label, so hearing the Korean text proves that labels are refreshed
    // before it is called. Lookups change at once, but the callback has to wait for a frame.
    texts.SetLanguage(Language::Korean, [&] { heard.push_back(shown.GetText()); });
    EXPECT_EQ(LanguageManager::GetString("yes"), "예");
    EXPECT_THAT(heard, testing::IsEmpty());

    host.RunFor(1);
    EXPECT_THAT(heard, ElementsAre("예"));
    hidden.Owner().SetActive(true);
    EXPECT_EQ(hidden.GetText(), "아니요");
    // The late read was still running, and must not have put English back.
    const LanguageData last = ReadLanguageTable(kLanguageDBLate)->back();
    EXPECT_EQ(LanguageManager::GetString(last.key), last.kor);
    EXPECT_EQ(Prefs::GetString(LanguageManager::kPreference), "kor");
}

class PopupTest : public GameTest {
protected:
    void SetUp() override { Launch().Until("GuestLogin"); }

    static PopupManager& Popup() { return *PopupManager::Instance(); }
    Action Note(const char* what) {
        return [this, what] { calls.push_back(what); };
    }

    std::vector<std::string> calls;
};

TEST_F(PopupTest, AButtonClosesItBeforeItsCallbackWhichMayOpenItAgainEvenWhilePaused) {
    // With time stopped, the popup must still open, take taps and close.
    Time::SetScale(0);
    Popup().Show2ButtonsNotice_YesNo(
        "", "Sure?",
        [this] {
            // The popup is already closed here, so the notice opened next is not closed along with
            // the first one.
            EXPECT_FALSE(Popup().IsOn());
            Popup().Show1ButtonNotice("Done", "It is done.", Note("ok"));
            calls.push_back("yes");
        },
        Note("no"));
    // An empty title is replaced by a default one.
    EXPECT_EQ(Popup().title->GetText(), "Notice");
    game->Until("PopupYes") && game->Tap("PopupYes");
    EXPECT_TRUE(game->Reads("It is done."));
    game->Tap("PopupOK");
    EXPECT_FALSE(Popup().IsOn());
    EXPECT_THAT(calls, ElementsAre("yes", "ok"));
}

TEST_F(PopupTest, AShowLeavesNothingOfTheOneThatItReplaces) {
    const auto parts = [this] {
        game->Wait(0.3);
        std::vector<std::string> seen;
        for (const char* part : {"PopupOK", "PopupYes", "PopupConsume", "PopupNo", "Item1001", "Item2001"}) {
            if (game->Sees(part)) seen.push_back(part);
        }
        return seen;
    };
    Popup().Show2Buttons_Consume("Buy", "One?", ItemId::kGem, 5, true, Note("bought"));
    EXPECT_THAT(parts(), ElementsAre("PopupConsume", "PopupNo"));
    Popup().ShowRewardNotice("Reward", {{1001, 5}, {2001, 1}});
    EXPECT_THAT(parts(), ElementsAre("PopupOK", "Item1001", "Item2001"));
    Popup().ShowRewardNotice("Reward", {{2001, 1}});
    EXPECT_THAT(parts(), ElementsAre("PopupOK", "Item2001"));
    // A lone reward stands centred above the button. A place still held for the item of the show
    // before would push it aside.
    EXPECT_FLOAT_EQ(game->CenterOf(*game->Find("Item2001")).x, game->CenterOf(*game->Find("PopupOK")).x);
    Popup().Show2ButtonsNotice_Custom("Pick", "Which?", "Left", "Right", Note("left"));
    EXPECT_THAT(parts(), ElementsAre("PopupYes", "PopupNo"));

    Popup().Show2Buttons_Consume("Buy", "Two?", ItemId::kGem, 9, false, Note("bought on credit"));
    EXPECT_THAT(parts(), ElementsAre("PopupConsume", "PopupNo"));
    EXPECT_EQ(game->TextOf("PopupNo"), "No");
    // The false marks a price that cannot be paid. The button turns to the warning colour, and a
    // tap closes the popup without the callback. The callbacks of the shows that were replaced
    // have not run either.
    EXPECT_EQ(game->Find("PopupConsume")->GetInChildren<ui::Text>()->GetColor(), theme::kUnaffordable);
    game->Tap("PopupConsume");
    EXPECT_FALSE(Popup().IsOn());
    EXPECT_THAT(calls, testing::IsEmpty());
}

}  // namespace
}  // namespace gridhold
