/*
 * Lets the player pick a profile in place of a real sign-in. Authenticate keeps the callback and
 * signals for a chooser, Choose records the pick and posts the answer, and IdToken then has the
 * back end issue a token for that profile.
 */
#include "platform/signin/local_sign_in.h"

#include "engine/core/log.h"
#include "platform/backend/backend.h"

namespace gridhold {

void LocalSignIn::Authenticate(std::function<void(bool)> done) {
    // A second request is answered with false, and the first goes on waiting.
    if (waiting_) return mailbox_.Post([done = std::move(done)] { done(false); });
    waiting_ = std::move(done);
    presenting.Emit();
}

void LocalSignIn::Choose(std::optional<std::string> profile) {
    if (!waiting_) return;
    if (configuration_.debugLog) Log::Debug("Games sign-in: {}", profile.value_or("cancelled"));
    profile_ = std::move(profile);
    mailbox_.Post([done = std::exchange(waiting_, nullptr), success = IsAuthenticated()] { done(success); });
}

std::optional<std::string> LocalSignIn::IdToken() {
    if (!profile_ || !configuration_.requestIdToken) return std::nullopt;
    const BackendResult issued = issuer_.IssueIdToken(*profile_);
    if (!issued.IsSuccess()) return std::nullopt;
    return issued.Text("idToken");
}

}  // namespace gridhold
