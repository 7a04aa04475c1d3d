/*
 * Answers each backend request with the same failure. The request methods ignore their other
 * arguments and the success handler, and move the failure handler into Fail, which posts it with
 * the not-sent status and reason code, so a caller continues only through onFailure.
 */
#include "online/UnconfiguredBackendClient.h"

#include "online/BackendSettings.h"
#include "platform/Log.h"

namespace QOVA {

void UnconfiguredBackendClient::Initialise() {
    LoadStoredLogin();
    // Settings that load change only the message: IsInitialised stays false after either branch.
    if (!BackendSettings::Load())
        Platform::Log::Message("Online: no backend application id and secret are set; playing offline.");
    else
        Platform::Log::Message("Online: this build has no connection to a hosted backend; playing offline.");
}

void UnconfiguredBackendClient::Fail(FailureHandler onFailure) {
    PostFailure(std::move(onFailure), NotSentStatus, NotSentReasonCode, NotInitialisedError);
}

void UnconfiguredBackendClient::ReconnectStoredLogin(SuccessHandler, FailureHandler onFailure) {
    Fail(std::move(onFailure));
}

void UnconfiguredBackendClient::AuthenticateEmailPassword(const std::string&, const std::string&, bool, SuccessHandler,
                                                          FailureHandler onFailure) {
    Fail(std::move(onFailure));
}

void UnconfiguredBackendClient::SendPasswordResetEmail(const std::string&, SuccessHandler, FailureHandler onFailure) {
    Fail(std::move(onFailure));
}

// Fails even when asked to forget the user: the flag is unnamed and unread, so nothing stored is
// cleared here.
void UnconfiguredBackendClient::Logout(bool, SuccessHandler, FailureHandler onFailure) { Fail(std::move(onFailure)); }

void UnconfiguredBackendClient::RunScript(const std::string&, const std::optional<std::string>&, SuccessHandler,
                                          FailureHandler onFailure) {
    Fail(std::move(onFailure));
}

void UnconfiguredBackendClient::FindUserByExactName(const std::string&, SuccessHandler, FailureHandler onFailure) {
    Fail(std::move(onFailure));
}

} // namespace QOVA
