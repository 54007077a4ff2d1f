// The things that a player sets out to do, each as a list of controls to tap from the lobby's home. Chance alone seldom
// gets through ten taps in the right order.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "pilot/driver.h"

namespace gridhold {

// Names of controls. One that ends in "?" is passed over when it is not there; kWatchAd waits out an advertisement.
using ErrandSteps = std::vector<std::string>;

struct Errand {
    std::string_view name;
    // For the account as it is now. No steps when the account has nothing to do it with.
    ErrandSteps (*plan)(Random& dice);
};

std::span<const Errand> Errands();
const Errand& ErrandNamed(std::string_view name);

// Gives up, with no fault, at a control that does not come or when `beforeTap` says no. Whether it got to the end.
bool RunErrand(Driver& game, const Errand& errand, Random& dice, const std::function<bool()>& beforeTap = {});

}  // namespace gridhold
