#pragma once
#include "online/BackendClient.h"

namespace QOVA {

// The client the game ships with: no hosted backend comes with the game, so it never becomes
// initialised and every request fails (later, on the main thread), leaving the online screens in
// their offline state.
class UnconfiguredBackendClient : public BackendClient {
public:
    void Initialise() override;
    void ReconnectStoredLogin(SuccessHandler onSuccess, FailureHandler onFailure) override;
    void AuthenticateEmailPassword(const std::string& email, const std::string& password, bool createAccount,
                                   SuccessHandler onSuccess, FailureHandler onFailure) override;
    void SendPasswordResetEmail(const std::string& email, SuccessHandler onSuccess, FailureHandler onFailure) override;
    void Logout(bool forgetUser, SuccessHandler onSuccess, FailureHandler onFailure) override;
    void RunScript(const std::string& scriptName, const std::optional<std::string>& input, SuccessHandler onSuccess,
                   FailureHandler onFailure) override;
    void FindUserByExactName(const std::string& name, SuccessHandler onSuccess, FailureHandler onFailure) override;

    bool IsInitialised() const override { return false; }
    bool IsAuthenticated() const override { return false; }
    std::string ProfileId() const override { return {}; }

    static constexpr const char* NotInitialisedError = "The backend client is not initialised.";

private:
    static void Fail(FailureHandler onFailure);
};

} // namespace QOVA
