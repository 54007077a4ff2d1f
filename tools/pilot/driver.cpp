// The driver's life cycle, clock and faults; driver_touch.cpp has its fingers and eyes.
#include "pilot/driver.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/inspect.h"
#include "pilot/driver_run.h"
#include "pilot/faulty_backend.h"
#include "pilot/faulty_services.h"

namespace gridhold {
namespace {

constexpr int kLobbyTutorialDone = 3;
constexpr std::string_view kMissingTextKey = "Not found key";

Device DeviceFor(const PlayOptions& options) {
    return {.dataFolder = options.dataFolder,
            .appVersion = GRIDHOLD_VERSION,
            .systemLanguage = options.language == "kor" ? "ko" : "en",
            .screenSize = options.screenSize};
}

// The client ends up owning the wrapper, which owns the real one. The returned pointer owns
// nothing and is valid as long as the wrapper lives.
template <class Faulty, class Client>
Faulty* Wrap(std::unique_ptr<Client>& client) {
    client = std::make_unique<Faulty>(std::move(client));
    return static_cast<Faulty*>(client.get());
}

// The result keeps a view of the text, not a copy, so it must be used while the text exists.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

Driver::Run::Run(const PlayOptions& options, const Settings& settings, UtcTime start)
    : antialiasing(options.antialiasing ? options.antialiasing : settings.antialiasing),
      host(DeviceFor(options), options.seed, start) {
    ServiceClients services = LocalServices(settings);
    backend = Wrap<FaultyBackend>(services.backend);
    ads = Wrap<FaultyAds>(services.ads);
    store = Wrap<FaultyStore>(services.store);
    signIn = Wrap<FaultySignIn>(services.signIn);
    // Moving the services hands over ownership but leaves the wrappers where they are, so the four
    // pointers taken above stay valid.
    game.emplace(std::move(services), settings);
}

Driver::Driver(PlayOptions options) : options_(std::move(options)) {
    Prepare();
    Launch();
}

Driver::Driver(const PreparedAccount& account, PlayOptions options) : options_(std::move(options)) {
    Prepare();
    // The account must be on disk before Launch starts the game on that folder. A failed write is
    // recorded, and the launch goes on.
    if (const Status written = WritePreparedAccount(DataFolder(), account); !written) Fault(written.Error().message);
    Launch();
    Prefs::SetInt("isIntro", 1);
    Prefs::SetInt("userTutoStep", kLobbyTutorialDone);
}

Driver::~Driver() {
    // Quitting comes first so that errors logged while the game shuts down still become faults.
    // The listener holds this driver and has to go before it does.
    Quit();
    Log::SetListener(nullptr);
}

void Driver::Prepare() {
    // The chosen path is stored in the options, so a restart finds the same folder and its saves.
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.emplace().Path();
    std::error_code ignored;
    std::filesystem::create_directories(options_.dataFolder, ignored);
    clock_ = HeadlessHost::kDefaultStart;

    // Set before LoadGame, so that errors logged during loading are caught too.
    Log::SetListener([this](Log::Level level, std::string_view line) {
        const std::string& logged = log_.emplace_back(line);
        if (level == Log::Level::Error || Containing(kMissingTextKey)(logged)) Fault(logged);
    });
    if (const Status loaded = LoadGame(); !loaded) Fault(loaded.Error().message);
}

void Driver::Launch() {
    const Result<Settings> settings = ReadSettings(DataFolder());
    if (!settings) Fault(settings.Error().message);
    // Settings are read anew at each launch. Unreadable ones leave a fault and the defaults are
    // used, so a run always exists afterwards.
    run_ = std::make_unique<Run>(options_, settings ? *settings : Settings{}, clock_);
    Application::Get().urlRequested.Connect([this](const std::string& url) { openedUrls_.push_back(url); });
}

void Driver::Quit() {
    // The time is taken before the host is destroyed, and the next launch starts from it. A second
    // Quit finds no run and leaves the clock alone.
    if (run_) clock_ = run_->host.Utc();
    run_.reset();
}

void Driver::Restart() {
    Quit();
    Launch();
}

void Driver::Frame() {
    run_->host.RunFrame();
    // Breaches are recorded before afterFrame is emitted, so its listeners already find them among
    // the faults.
    for (std::string& breach : run_->stageWatch.Check()) Fault(std::move(breach));
    afterFrame.Emit();
}

void Driver::Wait(double seconds) {
    // Time is rounded to whole frames, so less than half a frame runs none.
    for (int frames = RoundHalfEven(seconds / HeadlessHost::kFrameSeconds); frames > 0; --frames) Frame();
}

void Driver::Sleep(double seconds) {
    if (run_) return run_->host.Sleep(seconds);
    // Between two runs there is no host to sleep, so the stored clock moves and the next launch
    // starts later.
    clock_ += std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

bool Driver::Until(std::string_view what, const std::function<bool()>& condition, double patience) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With a patience of 0 it still gets one frame and a second test.
    for (double waited = 0; !condition(); waited += HeadlessHost::kFrameSeconds) {
        if (waited > patience) return Fault(fmt::format("waited {} s in vain for {}", patience, what));
        Frame();
    }
    return true;
}

bool Driver::UntilScene(std::string_view scene, double patience) {
    const auto arrived = [&] { return Scenes::ActiveName() == scene; };
    return Until(fmt::format("the scene {}", scene), arrived, patience);
}

std::optional<FrameFigures> Driver::Draw() {
    if (!run_->context) run_->context.emplace();
    // A context that failed is kept, so later calls report the same problem instead of trying
    // again. The renderer is made only once the context works.
    if (!run_->context->Problem().empty()) {
        Fault(run_->context->Problem());
        return std::nullopt;
    }
    if (!run_->renderer) run_->renderer.emplace(run_->antialiasing);
    // As the window does, the last frame is finished once this one is laid out.
    return run_->renderer->DrawFrame([&renderer = *run_->renderer] { renderer.Finish(); });
}

bool Driver::Shot(const std::filesystem::path& file) {
    if (!Draw()) return false;
    const Status saved = run_->renderer->SavePng(file);
    return saved || Fault(saved.Error().message);
}

void Driver::CheckScreen() {
    for (std::string& fault : ui::FindFaults()) Fault(std::move(fault));
}

bool Driver::Fault(std::string what) {
    // Repeats are dropped, so an error logged in every frame is listed once. After TakeFault the
    // same text can be recorded again.
    if (std::ranges::find(faults_, what) == faults_.end()) faults_.push_back(std::move(what));
    return false;
}

// Removes all faults that contain the text, not just the first.
bool Driver::TakeFault(std::string_view text) { return std::erase_if(faults_, Containing(text)) > 0; }

bool Driver::Logged(std::string_view text) const { return std::ranges::any_of(log_, Containing(text)); }

// This and the accessors below need a launched game, and what they return ends with that run:
// fetch it again after a restart.
FaultyBackend& Driver::Backend() { return *run_->backend; }

FaultyAds& Driver::Ads() { return *run_->ads; }

FaultyStore& Driver::Store() { return *run_->store; }

FaultySignIn& Driver::SignIn() { return *run_->signIn; }

HeadlessHost& Driver::Host() { return run_->host; }

}  // namespace gridhold
