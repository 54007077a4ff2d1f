// From launch to the first scene, and the ways into and out of an account.
#include "app/settings.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/flow/title_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/store/data_manager.h"
#include "pilot/faulty_backend.h"
#include "pilot/faulty_services.h"
#include "platform/backend/local_backend.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using namespace SceneName;
using testing::HasSubstr;

DataManager& Data() { return *DataManager::Instance(); }

class Start : public GameTest {
protected:
    // Launches twice: the first launch provides the data folder with a signed-in account, and the
    // restart is the one that runs with the settings file written in between.
    void LaunchWithSettings(std::string_view settings) {
        Launch(RichAccount());
        ASSERT_TRUE(ReplaceFile(game->DataFolder() / Settings::kFile, settings));
        game->Restart();
    }

    // Looks the key up in the current language, so the same check serves a Korean and an English
    // launch.
    bool Reads(const char* key) { return game->Reads(LanguageManager::GetString(key)); }

    void SignInAsGuest() {
        game->Until("GuestLogin");
        game->Tap("GuestLogin");
        game->Tap("PopupYes");
    }

    void SignInAsProfile(const char* profile) {
        game->Until("GoogleLogin");
        game->Tap("GoogleLogin");
        game->Tap(profile);
    }

    // Waits for the loading scene first; without that, the second wait would be met at once by the
    // scene being left. Two calls in a row therefore follow two scene changes, such as title and
    // then lobby after linking an account.
    std::string NextScene() {
        game->UntilScene(kLoading);
        game->Until("the next scene", [] { return Scenes::ActiveName() != kLoading; });
        return std::string(Scenes::ActiveName());
    }

    // Only the settings button is waited for. The controls after it are tapped one after another,
    // so they have to be there as soon as the tap before them is done.
    void InSettings(std::initializer_list<const char*> taps) {
        game->Until("settings");
        game->Tap("settings");
        for (const char* control : taps) game->Tap(control);
    }
};

TEST_F(Start, AGuestSeesTheIntroOnceAndIsSignedInUnaskedNextTime) {
    Launch(PlayOptions{.language = "kor"}).Until("GuestLogin");
    EXPECT_TRUE(game->Reads("게스트로 시작"));
    EXPECT_TRUE(game->Reads("Ver " + Application::Version()));
    game->Tap("GuestLogin");
    game->Tap("PopupNo");
    // Declining the question must leave the back end unasked, so the count is taken before the
    // guest sign-in is tried again.
    EXPECT_EQ(game->Backend().Count(BackendOp::GuestLogin), 0);

    SignInAsGuest();
    EXPECT_FALSE(game->Sees("GuestLogin"));
    ASSERT_EQ(NextScene(), kIntro);
    const std::string account = Data().userID;
    const double began = Time::Now();
    game->UntilScene(kLoading);
    // Nothing is tapped during the intro, so this is its full running time: between 8.48 and 8.72
    // seconds until the loading scene.
    EXPECT_NEAR(Time::Now() - began, 8.6, 0.12);
    EXPECT_EQ(LoadingManager::nextScene, kPuzzle);

    game->Restart();
    EXPECT_EQ(NextScene(), kPuzzle);
    EXPECT_EQ(Data().userID, account);
    // The same user ID and one token login show that the restart signed in with what the device
    // had kept, without a tap on the title.
    EXPECT_EQ(game->Backend().Count(BackendOp::TokenLogin), 1);
}

TEST_F(Start, TheFirstSceneFollowsTheDeviceAndTheAccount) {
    struct Case {
        int intro, tutorialStep, cleared;
        const char* scene;
        int clearedAfter;
    };
    // The intro plays only when it is unseen and no stage is cleared: the second case has not seen
    // it either, but its cleared stage 4 leads to the lobby. With the intro seen, tutorial step 0
    // and -1 cleared give the puzzle, while step 2 gives the lobby and raises the stored -1 to 0.
    for (const Case& each : {Case{0, 2, -1, kIntro, -1}, Case{0, 0, 4, kLobby, 4}, Case{1, 0, -1, kPuzzle, -1},
                             Case{1, 2, -1, kLobby, 0}, Case{1, 0, 0, kLobby, 0}}) {
        SCOPED_TRACE(fmt::format("intro {}, tutorial {}, cleared {}", each.intro, each.tutorialStep, each.cleared));
        PreparedAccount account;
        account.play.maxClearStage = each.cleared;
        Launch(account);
        // Preferences are set after the launch, when there is a running game to hold them, and
        // before any wait lets the title go on and choose a scene.
        Prefs::SetInt("isIntro", each.intro);
        Prefs::SetInt("userTutoStep", each.tutorialStep);

        game->UntilScene(kLoading);
        EXPECT_EQ(LoadingManager::nextScene, each.scene);
        // The mark is set in every case, also where the intro was skipped because of a cleared
        // stage.
        EXPECT_EQ(Prefs::GetInt("isIntro"), 1);
        // The account is read from the data folder once the game has quit, so the check sees what
        // was stored and not what was in memory.
        game->Quit();
        EXPECT_EQ(ReadStoredAccount(game->DataFolder())->play.maxClearStage, each.clearedAfter);
    }
}

TEST_F(Start, AnOfferedUpdateCanBePutOffOrTaken) {
    LaunchWithSettings(R"({"latestVersion": "99.1", "storePage": "https://example.org/page"})");
    game->Until("PopupNo");
    // A second is enough for a sign-in to slip through behind the popup; the count of 0 below
    // shows that it waits for the answer.
    game->Wait(1);
    EXPECT_TRUE(Reads("current_version_notice"));
    EXPECT_EQ(game->Backend().Count(BackendOp::TokenLogin), 0);
    game->Tap("PopupNo");
    EXPECT_EQ(NextScene(), kLobby);

    // Putting the update off is not remembered: the next launch reads the same settings and asks
    // again.
    game->Restart();
    game->Wait(1);
    game->Tap("PopupYes");
    EXPECT_THAT(game->OpenedUrls(), testing::ElementsAre("https://example.org/page"));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Start, ARequiredUpdateLeavesNoWayIn) {
    LaunchWithSettings(R"({"latestVersion": "99.1", "updateRequired": true})");
    game->Until("PopupNo");
    // The back key must not dismiss the notice, so its text is looked for after the key. The
    // remaining button quits, and no sign-in has been tried by then.
    game->Back();
    EXPECT_TRUE(Reads("minimum_version_notice"));
    game->Tap("PopupNo");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(game->Backend().Count(BackendOp::TokenLogin), 0);
}

TEST_F(Start, PlayGoesOnUnlessALaterVersionIsPlainlyAskedFor) {
    // The title has to go on to the sign-in for an answer that fails, is not JSON, has a part that
    // is no number, or has the type 7. It does so as well for versions that are not later:
    // 0.999.999, whose large parts don't outweigh the leading 0, and the running version with .5
    // added at its end.
    for (const BackendResult& answer :
         {BackendResult::Failure(BackendStatus::kUnavailable, "down"), BackendResult{.body = "not json"},
          BackendResult{.body = R"({"version": "99.x", "type": "2"})"},
          BackendResult{.body = R"({"version": "99.0", "type": "7"})"},
          BackendResult{.body = R"({"version": "0.999.999", "type": "2"})"},
          BackendResult{.body = R"({"version": ")" GRIDHOLD_VERSION R"(.5", "type": "2"})"}}) {
        Launch().Backend().Answer(BackendOp::LatestVersion, answer);
        EXPECT_TRUE(game->Until("GuestLogin", 1)) << answer.body;
    }
    // Parts are compared as numbers, since as text 1.0.10 would come before 1.0.9, and a part left
    // out counts as 0.
    EXPECT_GT(TitleManager::VersionStringToInt("1.0.10"), TitleManager::VersionStringToInt("1.0.9"));
    EXPECT_EQ(TitleManager::VersionStringToInt("1.2"), TitleManager::VersionStringToInt("1.2.0"));
}

TEST_F(Start, TheNetworkIsAwaitedForThreeSeconds) {
    LaunchWithSettings(R"({"internetReachable": false})");
    game->Wait(2.8);
    EXPECT_TRUE(Reads("network_connecting"));
    // At 2.8 seconds the wait is still open, so a network that comes back now is enough to go on
    // to the lobby.
    OutsideServices::Get().internetReachable = true;
    EXPECT_EQ(NextScene(), kLobby);

    // The restart takes the unreachable network from the settings file again, which undoes the
    // change made above. This time the three seconds run out, and the only way on is to quit.
    game->Restart();
    game->Wait(3.6);
    EXPECT_TRUE(Reads("network_error"));
    game->Tap("PopupOK");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Start, ABackEndThatCannotStartIsReported) {
    Launch().Backend().Fail(BackendOp::Initialize);
    game->Until("PopupOK", 1);
    EXPECT_TRUE(Reads("network_error"));
    EXPECT_FALSE(game->Sees("GuestLogin"));
}

TEST_F(Start, AFolderThatCanKeepNothingIsToldApartFromASaveThatCannotBeUsed) {
    const TemporaryFolder folder;
    // A plain file stands where the first two cases need a folder, so nothing can be created below
    // it. The last case has a proper folder, but its save file holds text that is no database.
    ASSERT_TRUE(ReplaceFile(folder.Path() / "file", ""));
    std::filesystem::create_directory(folder.Path() / "saves");
    ASSERT_TRUE(ReplaceFile(folder.Path() / "saves" / LocalBackend::kSaveFile, "not a database, though long enough"));
    const struct {
        const char* dataFolder;
        const char* language;
        const char* key;
        const char* fault;
        const char* cause;
    } cases[] = {
        // Root may write in any folder, but not make one below a file.
        {"file/saves", "eng", "save_impossible", "Cannot make the save file",
         "file/saves cannot be written (Not a directory)"},
        {"file/saves", "kor", "save_impossible", "Cannot make the save file",
         "file/saves cannot be written (Not a directory)"},
        {"saves", "eng", "save_refused", "Cannot use the save file", "saves/save.db: file is not a database"},
    };
    for (const auto& [dataFolder, language, key, fault, cause] : cases) {
        Launch(PlayOptions{.dataFolder = folder.Path() / dataFolder, .language = language});
        ASSERT_TRUE(game->Until("PopupOK"));
        game->Wait(0.5);
        EXPECT_TRUE(Reads(key)) << key << " in " << language;
        EXPECT_TRUE(game->Reads(fault)) << fault;
        EXPECT_TRUE(game->Reads(cause)) << cause;
        game->CheckScreen();
        game->Tap("PopupOK");
        EXPECT_TRUE(Application::IsQuitting());
        game->Quit();
        // Preferences go into the same data folder. Their write fails where that folder cannot be
        // made and must succeed beside the unusable database, so this fault is expected for the
        // first key only.
        EXPECT_EQ(game->TakeFault("preferences.json.new: Not a directory"), std::string_view(key) == "save_impossible");
    }
}

TEST_F(Start, TheBackKeyAsksBeforeQuitting) {
    Launch().Until("GuestLogin");
    game->Back();
    game->Until("PopupYes");
    EXPECT_TRUE(Reads("exit_game"));
    // The key by itself only opens the question; the game is quitting after the yes and not
    // before.
    EXPECT_FALSE(Application::IsQuitting());
    game->Tap("PopupYes");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Start, EverySignInThatFailsOffersTheChoiceAgain) {
    Launch();
    // A failed sign-in has to do two things: bring the buttons back within two seconds and leave
    // no account data loaded. The text names the attempt that broke the rule.
    const auto expectChoice = [&](const char* after) {
        EXPECT_TRUE(game->Until("GoogleLogin", 2)) << after;
        EXPECT_FALSE(Data().IsLoaded()) << after;
    };
    // The 1 limits the fault to a single call, so it cannot spill over into the next attempt.
    game->Backend().Fail(BackendOp::GuestLogin, 1);
    SignInAsGuest();
    expectChoice("a failed guest answer");

    game->Backend().Answer(BackendOp::GuestLogin, {.statusCode = 204}, 1);
    SignInAsGuest();
    expectChoice("an unexpected status");

    game->Tap("GoogleLogin");
    game->Back();
    expectChoice("the back key on the chooser");

    game->SignIn().failsToAuthenticate = true;
    // The failure comes 60 frames late. Meanwhile the sign-in button must be gone, so that no
    // second attempt can start beside the first.
    game->SignIn().delayFrames = 60;
    game->Tap("GoogleLogin");
    EXPECT_FALSE(game->Sees("GoogleLogin"));
    expectChoice("a late failure");

    game->SignIn().failsToAuthenticate = false;
    game->SignIn().forgedToken = "forged-token";
    SignInAsProfile("Profile#0");
    expectChoice("a forged token");
    // A refused token must not turn up in the log either.
    EXPECT_FALSE(game->Logged("forged-token"));
}

TEST_F(Start, ALinkedAccountFollowsItsProfileAndNoOtherCanTakeIt) {
    OpenLobby();
    const std::string linked = Data().userID;
    InSettings({"link_account", "Profile#1"});
    // Linking starts the game again from the title, and the token kept on the device then leads to
    // the lobby without a tap.
    EXPECT_EQ(NextScene(), kTitle);
    EXPECT_EQ(NextScene(), kLobby);
    EXPECT_EQ(Data().loginType, "google");

    InSettings({"logout_button", "PopupYes"});
    EXPECT_EQ(NextScene(), kTitle);
    SignInAsGuest();
    EXPECT_EQ(NextScene(), kLobby);
    // The first account now belongs to the profile, so a guest sign-in makes a new one with no
    // gems.
    EXPECT_NE(Data().userID, linked);
    EXPECT_EQ(Data().myPlayData.gem, 0);

    InSettings({"link_account", "Profile#1"});
    // The profile is already taken, so this link is refused: the game stays in the lobby with the
    // settings still open, and the next tap needs no new way in.
    EXPECT_EQ(Scenes::ActiveName(), kLobby);
    game->Tap("link_account");
    game->Tap("SignInCancel");
    game->Tap("logout_button");
    game->Tap("PopupYes");
    EXPECT_EQ(NextScene(), kTitle);
    SignInAsProfile("Profile#1");
    EXPECT_EQ(NextScene(), kLobby);
    // Signing in with the profile brings back the first account with its gems, unharmed by the
    // attempt to link it a second time.
    EXPECT_EQ(Data().userID, linked);
    EXPECT_EQ(Data().myPlayData.gem, RichAccount().play.gem);

    const Result<DeviceTokens> tokens = DeviceTokens::Read(game->DataFolder() / LocalBackend::kTokenFile);
    ASSERT_TRUE(tokens);
    EXPECT_FALSE(game->Logged(tokens->session));
}

TEST_F(Start, ALogoutEndsTheLoadSoThatLateAnswersChangeNothing) {
    OpenLobby();
    // The server's answer is held back so that it is still on its way when the player logs out.
    // The wait of three seconds after the logout lets it arrive, and it must neither write to the
    // store nor change the charge time in memory.
    game->Backend().Delay(BackendOp::ServerTime, 120);
    Data().SaveUserEnergyChargeTime();
    const std::string stamped = Data().myPlayData.energyChargeTime;
    InSettings({"logout_button", "PopupYes"});
    EXPECT_EQ(NextScene(), kTitle);
    const int writes = game->Backend().Count(BackendOp::Update);
    game->Wait(3);
    EXPECT_EQ(game->Backend().Count(BackendOp::Update), writes);
    EXPECT_EQ(Data().myPlayData.energyChargeTime, stamped);

    SignInAsGuest();
    EXPECT_EQ(NextScene(), kLobby);
    // An account that was not linked is found again by the next guest sign-in on this device, gems
    // included.
    EXPECT_EQ(Data().myPlayData.gem, RichAccount().play.gem);
}

TEST_F(Start, OnlyADeletionThatHappenedIsAnnounced) {
    // Only the first withdrawal fails. After the error the game goes on and the settings are still
    // open, so the second attempt starts from the same button.
    OpenLobby().Backend().Fail(BackendOp::Withdraw, 1);
    InSettings({"delete_id", "PopupYes"});
    EXPECT_TRUE(Reads("network_error"));
    game->Tap("PopupOK");
    EXPECT_FALSE(Application::IsQuitting());

    game->Tap("delete_id");
    game->Tap("PopupYes");
    EXPECT_TRUE(Reads("notice_delete_id_complete"));
    game->Tap("PopupOK");
    EXPECT_TRUE(Application::IsQuitting());

    game->Restart();
    SignInAsProfile("Profile#0");
    game->UntilScene(kLoading);
    // The profile starts with no gems, so nothing of the deleted account has come back.
    EXPECT_EQ(Data().myPlayData.gem, 0);
}

TEST_F(Start, TheLoadingBarNeverOvertakesTheLoadAndEndsFull) {
    Launch().Until("GuestLogin");
    // The scene has 200 empty steps to load. At one step a frame that is 200 / 60 = 3.3 seconds,
    // and the limit below allows 2.1 more for the rest of the change.
    Scenes::Add({"Slow", [](Object&) {}, [] { return std::vector<Action>(200, [] {}); }});
    LoadingManager::LoadScene("Slow");
    game->UntilScene(kLoading);

    float shown = 0;
    const Handle<ui::Slider> bar = SceneRoot().GetInChildren<LoadingManager>()->progressBar;
    bar->onValueChanged.Connect([&shown](float value) {
        EXPECT_GE(value, shown);
        // The bar may trail the load but not run ahead of it. Once the scene is ready the bound is
        // lifted, since the bar then has to go on to 1.
        EXPECT_TRUE(Scenes::Progress() == Scenes::kReady || value <= Scenes::Progress());
        shown = value;
    });
    game->UntilScene("Slow", 200 / 60.0 + 2.1);
    EXPECT_EQ(shown, 1);
}

TEST_F(Start, AWideScreenIsLetterboxedAndATallOneUsedWhole) {
    // The view stays 1080 wide: on a screen 1200 wide, (1200 - 1080) / 2 = 60 is left at each
    // side. The 2400 high screen has no bars, and the view takes its full height.
    for (const auto& [screen, bar] : {std::pair{Vec2{1080, 1920}, 0.0f}, {{1200, 1920}, 60.0f}, {{1080, 2400}, 0.0f}}) {
        OpenLobby(RichAccount(), {.screenSize = screen});
        for (const Box2& view : {Camera::Main()->PixelViewport(), ui::ViewArea()}) {
            EXPECT_NEAR(view.min.x, bar, 0.5);
            EXPECT_NEAR(view.Size().x, 1080, 0.5);
            EXPECT_EQ(view.Size().y, screen.y);
        }
    }
}

TEST(SettingsFile, AMistakeIsNamedWithItsFile) {
    const TemporaryFolder folder;
    // Each text has one mistake, and the message must name both the file and the mistake. A
    // misspelt name is refused instead of ignored, and the store page has to be an https address.
    for (const auto& [text, complaint] : {std::pair{"{\n\"storePage\" \"\"}", "line 2"},
                                          {"[]", "between { and }"},
                                          {R"({"internetReachible": true})", "no setting \"internetReachible\""},
                                          {R"({"updateRequired": "yes"})", "\"updateRequired\" must be true or false"},
                                          {R"({"antialiasing": 4})", "\"antialiasing\" must be true or false"},
                                          {R"({"latestVersion": 2})", "\"latestVersion\" must be a text"},
                                          {R"({"latestVersion": "two"})", "such as 1.2.3"},
                                          {R"({"storePage": "file:///bin/sh"})", "https://"}}) {
        ASSERT_TRUE(ReplaceFile(folder.Path() / Settings::kFile, text));
        const Result<Settings> settings = ReadSettings(folder.Path());
        ASSERT_FALSE(settings) << text;
        EXPECT_THAT(settings.Error().message, testing::AllOf(HasSubstr(Settings::kFile), HasSubstr(complaint)));
    }
}

TEST(SettingsFile, TheRendererChoosesTheAntialiasingUnlessTheFileDoes) {
    const TemporaryFolder folder;
    // A setting left out stays empty and so leaves the choice open, which is not the same as
    // false, which turns antialiasing off.
    const std::pair<const char*, std::optional<Antialiasing>> cases[] = {
        {"{}", std::nullopt},
        {R"({"antialiasing": true})", Antialiasing::Samples},
        {R"({"antialiasing": false})", Antialiasing::Off}};
    for (const auto& [text, expected] : cases) {
        ASSERT_TRUE(ReplaceFile(folder.Path() / Settings::kFile, text));
        EXPECT_EQ(ReadSettings(folder.Path())->antialiasing, expected) << text;
    }
}

}  // namespace
}  // namespace gridhold
