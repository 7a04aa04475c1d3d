/*
 * Registers email accounts, signs players in and out and requests password resets, with results
 * given through callbacks. Registration takes two steps: the authentication that creates the
 * account, then the "finish_email_reg" script with the username. The Online record is filled in
 * only after both have succeeded. When the second step fails, the account is signed out and the
 * stored login forgotten through AbandonRegistration. Callbacks are held in shared pointers so
 * that the success and failure handlers of a request can use the same one.
 */
#include "online/BackendAccount.h"

#include <memory>

#include "model/progression/Online.h"
#include "online/BackendCodes.h"
#include "online/OnlineRecordRef.h"

namespace QOVA {

// The identity-in-use code is looked for in the status and the custom codes in the reason, so both
// must fit: an email-taken reason under any other status still gives UnknownError.
OnlineCreateAccountResult BackendAccount::CreateFullAccountResult(int status, int reasonCode) {
    if (status != BackendCodes::IDENTITY_IN_USE_REASON_CODE) return OnlineCreateAccountResult::UnknownError;
    if (reasonCode == BackendCodes::EMAIL_TAKEN_CUSTOM_REASON_CODE) return OnlineCreateAccountResult::EmailTaken;
    if (reasonCode == BackendCodes::USERNAME_TAKEN_CUSTOM_REASON_CODE)
        return OnlineCreateAccountResult::UsernameTaken;
    return OnlineCreateAccountResult::UnknownError;
}

// Registration and a failed sign-in keep the authentication type; a sign-out and an abandoned
// registration drop it as well.
void BackendAccount::ForgetStoredLogin(bool withAuthenticationType) {
    _bcWrapper.ForgetStoredProfileId();
    _bcWrapper.ForgetStoredAnonymousId();
    if (withAuthenticationType) _bcWrapper.ForgetStoredAuthenticationType();
}

void BackendAccount::CreateFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                                          const std::string& password, OnlineManager::CreateAccountCallback callback) {
    // A game that already has an ID is never registered again. The callback then gets that ID as
    // its info, where the other answers pass an empty string.
    if (online.HasID()) {
        LogLine("Player already linked to online account with user ID " + online.ID +
                ". Sign in should happen instead");
        if (callback) callback(OnlineCreateAccountResult::UnknownError, online.ID);
        return;
    }
    RegisterNewFullAccount(online, username, email, password, std::move(callback));
}

void BackendAccount::RegisterNewFullAccount(Model::Online& online, const std::string& username,
                                               const std::string& email, const std::string& password,
                                               OnlineManager::CreateAccountCallback callback) {
    // Done before the authentication, so that the new account does not start from the ids of an
    // earlier login.
    ForgetStoredLogin(false);
    // The game can be replaced while the requests are under way, so the handlers hold this
    // reference and ask it for the record again instead of capturing the Online object itself.
    auto record = std::make_shared<OnlineRecordRef>(online);
    auto shared = std::make_shared<OnlineManager::CreateAccountCallback>(std::move(callback));
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    auto answer = [shared](OnlineCreateAccountResult result, const std::string& info) {
        if (*shared) (*shared)(result, info);
    };
    // The true lets the client create the account if the email has none; the sign-in below passes
    // false.
    _bcWrapper.AuthenticateEmailPassword(
        email, password, true, Guarded([this, record, username, email, answer, shared](const std::string& reply) {
            auto data = ClientReplyData(reply);
            std::string profileId = JSONData::GetString(data ? &*data : nullptr, "profileId", "");
            LogLine("profileId = " + profileId);
            // The username was not part of the authentication, so it goes to the script now. From
            // here on the account exists, and any failure has to go through AbandonRegistration
            // instead of a plain answer.
            JSONValue request = JSONValue::object();
            request["username"] = username;
            RunScript(
                "finish_email_reg", request,
                [this, record, profileId, username, email, answer, shared](BackendCustomResponse& response) {
                    // A script call that went through can still report errors in its response.
                    // Only this path has the codes that tell a taken email or username apart; the
                    // failure handler further down answers UnknownError.
                    if (response.HasErrors()) {
                        LogLine("RegisterNewFullAccount: Error registering new user.");
                        // The callback is moved out of the shared pointer, so answer must not be
                        // used after this; the return sees to that.
                        AbandonRegistration(CreateFullAccountResult(response.Status(), response.ErrorReasonCode()),
                                            std::move(*shared));
                        return;
                    }
                    LogLine("Registered user successfully.");
                    // Without a record the account has still been made, so the answer stays
                    // Success and only the local fields are left unwritten. When there is a
                    // record, it is filled in before the answer, so the callback already finds the
                    // ID in it.
                    if (Model::Online* online = record->Get()) {
                        online->ID = profileId;
                        online->Username = username;
                        online->Email = email;
                    } else {
                        LogLine("RegisterNewFullAccount: the game was replaced before the account was made.");
                    }
                    answer(OnlineCreateAccountResult::Success, "");
                },
                [this, shared](int status, int reasonCode, const std::string& error) {
                    LogLine(FailedLineSingleSpaced(status, reasonCode, error));
                    AbandonRegistration(OnlineCreateAccountResult::UnknownError, std::move(*shared));
                });
        }),
        Guarded([answer](int status, int reasonCode, const std::string& error) {
            LogLine("RegisterNewFullAccount: Error registering player with email and password");
            LogLine(FailedLineSingleSpaced(status, reasonCode, error));
            // Since creation was asked for, a mismatch here means that the email already belongs
            // to an account with another password, hence EmailTaken. The authentication itself
            // failed, so there is no half-made account to sign out of.
            answer(reasonCode == BackendCodes::TOKEN_DOES_NOT_MATCH_USER_REASON_CODE
                       ? OnlineCreateAccountResult::EmailTaken
                       : OnlineCreateAccountResult::UnknownError,
                   "");
        }));
}

void BackendAccount::AbandonRegistration(OnlineCreateAccountResult result,
                                            OnlineManager::CreateAccountCallback callback) {
    auto shared = std::make_shared<OnlineManager::CreateAccountCallback>(std::move(callback));
    // Both logout handlers use this, so the caller gets the registration's result even when the
    // sign-out fails.
    auto answer = [shared, result] {
        if (*shared) (*shared)(result, "");
    };
    _bcWrapper.Logout(true, Guarded([answer](const std::string&) {
                          LogLine("RegisterNewFullAccount: Signed out of the unfinished account");
                          answer();
                      }),
                      Guarded([answer](int status, int reasonCode, const std::string& error) {
                          LogLine(FailedLine("RegisterNewFullAccount: SignOut", status, reasonCode, error));
                          answer();
                      }));
    // Kept outside the handlers, so the login is forgotten whichever way the logout ends.
    ForgetStoredLogin(true);
}

// The Online record is not touched: the name and email reach the game only through the callback.
// The email passed on is the one given here, not one from the reply.
void BackendAccount::LogPlayerInWithUsernameAndPassword(Model::Online&, const std::string& email,
                                                           const std::string& password,
                                                           OnlineManager::LoginCallback callback) {
    // This answer comes before the method returns, so a caller must be ready for its callback to
    // run inside the call.
    if (!_bcWrapper.IsInitialised()) {
        LogLine("You are not online.");
        if (callback) callback(false, "", "");
        return;
    }
    auto shared = std::make_shared<OnlineManager::LoginCallback>(std::move(callback));
    _bcWrapper.AuthenticateEmailPassword(email, password, false, Guarded([shared, email](const std::string& reply) {
                                             auto data = ClientReplyData(reply);
                                             std::string name = JSONData::GetString(data ? &*data : nullptr,
                                                                                    "playerName", "You");
                                             if (*shared) (*shared)(true, name, email);
                                         }),
                                         Guarded([this, shared](int status, int reasonCode, const std::string& error) {
                                             // Forgets the ids before answering, so that a new
                                             // attempt made from the callback does not start with
                                             // them.
                                             ForgetStoredLogin(false);
                                             LogLine(FailedLineSingleSpaced(status, reasonCode, error));
                                             if (*shared) (*shared)(false, "", "");
                                         }));
}

// True means that the reset request succeeded, not that the password has changed.
void BackendAccount::SendPasswordRecovery(const std::string& email, OnlineManager::BoolCallback callback) {
    auto shared = std::make_shared<OnlineManager::BoolCallback>(std::move(callback));
    _bcWrapper.SendPasswordResetEmail(email, Guarded([shared](const std::string&) {
                                          LogLine("SendPasswordRecovery: Password reset email sent");
                                          if (*shared) (*shared)(true);
                                      }),
                                      Guarded([shared](int status, int reasonCode, const std::string& error) {
                                          LogLine(FailedLine(status, reasonCode, error));
                                          if (*shared) (*shared)(false);
                                      }));
}

void BackendAccount::SignOut(OnlineManager::BoolCallback callback) {
    auto shared = std::make_shared<OnlineManager::BoolCallback>(std::move(callback));
    _bcWrapper.Logout(true, Guarded([this, shared](const std::string&) {
                          LogLine("SignOut: Signed out");
                          // Here the login is forgotten only after a successful logout, and before
                          // the callback runs. A failed logout leaves it stored, unlike in
                          // AbandonRegistration.
                          ForgetStoredLogin(true);
                          if (*shared) (*shared)(true);
                      }),
                      Guarded([shared](int status, int reasonCode, const std::string& error) {
                          LogLine(FailedLine(status, reasonCode, error));
                          if (*shared) (*shared)(false);
                      }));
}

} // namespace QOVA
