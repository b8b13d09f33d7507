#pragma once
// Creates a player account with e-mail and password for the registration screen, writes the details
// into the saved player record and gives the registration gift.

#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "ui/Wording.h"

namespace spades {

class AuthenticationController : public engine::Object {
public:
    static constexpr Wording kRegistrationFailed{"Accounts", "RegistrationFailed", "Registration Failed"};
    static constexpr int kRegistrationGift = 1000;
    // None when the account was made, else the text to show.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    AuthenticationController() : engine::Object("AuthenticationController") {}

    // The controller, made and kept for the rest of the run when there is none.
    static AuthenticationController& Instance();

    void RegisterManual(const std::string& displayName, const std::string& email, const std::string& location,
                        const std::string& platform, const std::string& password, const std::string& number,
                        Callback callback);

protected:
    void Awake() override;

private:
    static inline engine::Ref<AuthenticationController> instance;
};

}  // namespace spades
