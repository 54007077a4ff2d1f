// The network that supplies full-screen advertisements. Every answer and event arrives on the game thread, in a later
// frame than the call that caused it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/core/signal.h"

namespace gridhold {

enum class AdFormat { Rewarded, Interstitial };

struct AdReward {
    std::string type;
    double amount = 0;
};

// One advertisement, good for one showing. Letting go of it destroys it.
struct Advertisement {
    AdFormat format = AdFormat::Rewarded;
    std::string response{};  // for the log
    bool canShow = true;

    // A showing is either `failedToOpen`, or `opened` and at last `closed` with any of the others between.
    Signal<const std::string&> failedToOpen{};
    Signal<> opened{};
    Signal<> impressionRecorded{};
    Signal<std::int64_t, const std::string&> paid{};  // millionths, and the currency's code
    Signal<> clicked{};
    Signal<const AdReward&> rewarded{};
    Signal<> closed{};
};

using SharedAd = std::shared_ptr<Advertisement>;

class AdNetwork {
public:
    using LoadCallback = std::function<void(const Result<SharedAd>&)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(Action done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
    // Clears canShow at once.
    virtual void Show(const SharedAd& ad) = 0;
};

}  // namespace gridhold
