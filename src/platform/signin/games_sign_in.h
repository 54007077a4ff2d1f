// The phone's games sign-in, which vouches for the player to the back end.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gridhold {

struct SignInConfiguration {
    bool requestServerAuthCode = false;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool debugLog = false;
};

class GamesSignIn {
public:
    virtual ~GamesSignIn() = default;

    virtual void Activate(const SignInConfiguration& configuration) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Asks the player who they are. The answer arrives on the game thread, in a later frame.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    // Nothing unless the player is signed in and the configuration asked for it. Never to be logged.
    virtual std::optional<std::string> IdToken() = 0;
    // The next Authenticate asks again.
    virtual void SignOut() = 0;
};

}  // namespace gridhold
