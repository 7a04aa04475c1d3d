/*
 * Saves the stored login after each change, so the saved copy follows the one in memory, and puts
 * replies on the main queue instead of calling their handlers on the spot.
 */
#include "online/BackendClient.h"

#include "platform/MainQueue.h"

namespace QOVA {

void BackendClient::ForgetStoredProfileId() {
    _storedLogin.ProfileId.clear();
    _storedLogin.Save();
}

void BackendClient::ForgetStoredAnonymousId() {
    _storedLogin.AnonymousId.clear();
    _storedLogin.Save();
}

void BackendClient::ForgetStoredAuthenticationType() {
    _storedLogin.AuthenticationType.clear();
    _storedLogin.Save();
}

void BackendClient::StoreLogin(BackendStoredLogin login) {
    _storedLogin = std::move(login);
    _storedLogin.Save();
}

void BackendClient::PostSuccess(SuccessHandler onSuccess, std::string reply) {
    if (!onSuccess) return;
    // Handler and text are moved into the queued task, which then owns them; nothing refers to
    // this call's parameters by the time it runs.
    Platform::MainQueue::Post([onSuccess = std::move(onSuccess), reply = std::move(reply)] { onSuccess(reply); });
}

void BackendClient::PostFailure(FailureHandler onFailure, int status, int reasonCode, std::string error) {
    if (!onFailure) return;
    Platform::MainQueue::Post([onFailure = std::move(onFailure), status, reasonCode, error = std::move(error)] {
        onFailure(status, reasonCode, error);
    });
}

} // namespace QOVA
