// Stands in for a games sign-in: a few profiles that exist on this device only, and no password. Whoever listens to
// `presenting` puts a chooser on the screen, and reports the player's choice, which lasts for this run.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "platform/mailbox.h"
#include "platform/signin/games_sign_in.h"

namespace gridhold {

class Backend;

class LocalSignIn final : public GamesSignIn {
public:
    static constexpr std::array kProfiles{"ember", "ripple", "clover"};

    // The back end issues the ID tokens, and accepts no others.
    explicit LocalSignIn(Backend& issuer) : issuer_(issuer) {}

    void Activate(const SignInConfiguration& configuration) override { configuration_ = configuration; }
    bool IsAuthenticated() const override { return profile_.has_value(); }
    void Authenticate(std::function<void(bool)> done) override;
    std::optional<std::string> IdToken() override;
    void SignOut() override { profile_.reset(); }

    // ---- For the chooser

    Signal<> presenting;
    // Nothing cancels.
    void Choose(std::optional<std::string> profile);

private:
    Backend& issuer_;
    Mailbox mailbox_;
    SignInConfiguration configuration_;
    std::optional<std::string> profile_;
    std::function<void(bool)> waiting_;
};

}  // namespace gridhold
