// Signing in, and linking a guest's account, through the phone's games sign-in. Reached as DataManager::googleLogin.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace gridhold {

class GoogleLogin : public Component {
public:
    using LoginCallback = std::function<void(bool)>;

    // The title hears the result.
    void GPGSLogin();
    // Links the guest who is signed in. Without a callback, the one of the request before hears the result.
    void ChangeCustomToGoogle(LoginCallback resultCallback = {});
    static std::optional<std::string> GetTokens();

private:
    void OnStart() override;
    void FederatedLogin(bool authenticated);
    void Convert(bool authenticated);

    LoginCallback LoginResultCallback;
};

}  // namespace gridhold
