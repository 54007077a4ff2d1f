#include "pilot/safety/mischief.h"

#include "pilot/faulty_backend.h"
#include "pilot/faulty_services.h"

namespace gridhold {
namespace {

constexpr int kLatestFrames = 600;
constexpr int kMostFailures = 3;

struct Switch {
    const char* name;
    bool* isOn;
};

std::vector<Switch> SwitchesOf(Driver& game) {
    return {{"ads fail to load", &game.Ads().failsToLoad},
            {"ads fail to open", &game.Ads().failsToOpen},
            {"the store fails to start", &game.Store().failsToInitialize},
            {"the store fails to sell", &game.Store().failsToSell},
            {"the store misses completions", &game.Store().missesCompletions},
            {"the sign-in fails", &game.SignIn().failsToAuthenticate}};
}

std::array<LateService*, 3> LateServicesOf(Driver& game) { return {&game.Ads(), &game.Store(), &game.SignIn()}; }

}  // namespace

std::string UpsetAService(Driver& game, Random& dice) {
    const int frames = dice.Int(1, kLatestFrames);
    // The bound itself is never rolled, hence the one added to include SetAside. An operation
    // declared after it would not be drawn.
    const int op = dice.Int(0, static_cast<int>(BackendOp::SetAside) + 1);
    switch (dice.Int(0, 4)) {
        case 0: {
            const std::vector<Switch> switches = SwitchesOf(game);
            const Switch& chosen = dice.Pick(switches);
            *chosen.isOn = true;
            return chosen.name;
        }
        case 1:
            // Each service rolls its own delay, so their answers can come in a different order.
            for (LateService* service : LateServicesOf(game)) service->delayFrames = dice.Int(0, frames);
            return fmt::format("ads, store and sign-in are up to {} frames late", frames);
        case 2:
            // An Update is never told to fail; it falls through and is delayed instead.
            if (BackendOp{op} != BackendOp::Update) {
                game.Backend().Fail(BackendOp{op}, dice.Int(1, kMostFailures + 1));
                return fmt::format("back-end operation {} fails", op);
            }
            [[fallthrough]];
        default:
            game.Backend().Delay(BackendOp{op}, frames);
            return fmt::format("back-end operation {} is {} frames late", op, frames);
    }
}

void CalmServices(Driver& game) {
    game.Backend().Heal();
    for (const Switch& each : SwitchesOf(game)) *each.isOn = false;
    for (LateService* service : LateServicesOf(game)) service->delayFrames = 0;
}

}  // namespace gridhold
