// Plays the real game on the headless host, as fast as it will go, through touches, keys and the clock alone. It draws
// only when asked for a picture.
//
// A step that cannot be done gives false and records a fault that says why; so does every error that the game logs.
// A control is named by its object, with as many of its ancestors as it takes and an index if several match:
// "Close", "Shop/Close", "Offers/Tile#2". Points are screen pixels from the lower left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/render/antialiasing.h"
#include "engine/render/renderer.h"
#include "pilot/prepared_account.h"
#include "pilot/temporary_folder.h"

namespace gridhold {

class FaultyAds;
class FaultyBackend;
class FaultySignIn;
class FaultyStore;
class HeadlessHost;
class Object;

struct PlayOptions {
    std::filesystem::path dataFolder;  // none: a temporary one
    std::uint64_t seed = 1;
    Vec2 screenSize{540, 960};
    std::string language = "eng";              // the system's: "kor" or "eng"
    std::optional<Antialiasing> antialiasing;  // none: as the settings and the renderer decide, as in a window
};

class Driver {
public:
    static constexpr double kPatience = 30;  // seconds

    // Launches the game, but runs no frame yet: the outside services can still be told to misbehave.
    explicit Driver(PlayOptions options = {});
    // The same on a device that is signed in to this account and has seen the intro and the lobby's tutorial.
    explicit Driver(const PreparedAccount& account, PlayOptions options = {});
    ~Driver();

    // Ends the game properly. Nothing but Launch, Sleep, DataFolder and Faults may follow.
    void Quit();
    void Launch();
    void Restart();

    // ---- Time
    void Frame();
    void Wait(double seconds);
    // Real time passes with no frames, as when the phone sleeps.
    void Sleep(double seconds);
    bool Until(std::string_view what, const std::function<bool()>& condition, double patience = kPatience);
    // Until the element is on screen and, if it is a control, can be tapped.
    bool Until(std::string_view name, double patience = kPatience);
    bool UntilScene(std::string_view scene, double patience = kPatience);

    // ---- Touch
    // Fails on a control that is hidden, covered or disabled. Afterwards it waits for a window to finish opening.
    bool Tap(std::string_view name);
    bool Tap(Object& control);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
    // Drags the list that holds the control until it is in view.
    bool ScrollTo(std::string_view name);
    void Back();
    // The pieces of a drag. Press and Release each run one frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, double seconds);
    void Release();

    // ---- Sight. These record no fault.
    // The active element of that name, on screen or not.
    Object* Find(std::string_view name) const;
    bool Sees(std::string_view name) const;
    bool CanTap(std::string_view name) const;
    // Whether a text on screen contains this.
    bool Reads(std::string_view text) const;
    // The first text on or under the element; empty when there is none.
    std::string TextOf(std::string_view name) const;
    Vec2 CenterOf(Object& element) const;

    // Both draw a frame as the window does; Shot also writes it as a PNG. Draw gives its figures, or nothing when
    // there is no drawing here.
    std::optional<FrameFigures> Draw();
    bool Shot(const std::filesystem::path& file);
    // Records a fault for each text that overflows, has a blank glyph or lacks its key, and each missing picture.
    void CheckScreen();

    // ---- Faults
    // Gives false, for `return Fault(...)`.
    bool Fault(std::string what);
    const std::vector<std::string>& Faults() const { return faults_; }
    // For a test that provokes one: whether a fault containing the text was recorded. It is then forgotten.
    bool TakeFault(std::string_view text);
    // Whether the game has logged a line containing the text.
    bool Logged(std::string_view text) const;

    // For checks that must hold after every frame.
    Signal<> afterFrame;

    // ---- Behind the scenes
    const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
    FaultyBackend& Backend();
    FaultyAds& Ads();
    FaultyStore& Store();
    FaultySignIn& SignIn();
    HeadlessHost& Host();
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    struct Run;

    void Prepare();

    PlayOptions options_;
    std::optional<TemporaryFolder> temporaryFolder_;
    UtcTime clock_;  // between two runs
    Vec2 finger_{0};
    std::vector<std::string> faults_;
    std::vector<std::string> log_;
    std::vector<std::string> openedUrls_;
    std::unique_ptr<Run> run_;
};

}  // namespace gridhold
