#pragma once
#include <string>

#include "online/BackendSystemBase.h"
#include "online/OnlineManager.h"

namespace QOVA {

// Registration, sign-in, password recovery and sign-out. Passwords go straight to the client and
// are never kept.
class BackendAccount : public BackendSystemBase {
public:
    using BackendSystemBase::BackendSystemBase;

    void CreateFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                           const std::string& password, OnlineManager::CreateAccountCallback callback);
    void LogPlayerInWithUsernameAndPassword(Model::Online& online, const std::string& email,
                                            const std::string& password, OnlineManager::LoginCallback callback);
    void SendPasswordRecovery(const std::string& email, OnlineManager::BoolCallback callback);
    void SignOut(OnlineManager::BoolCallback callback);

    // The result of a "finish_email_reg" reply with errors.
    static OnlineCreateAccountResult CreateFullAccountResult(int status, int reasonCode);

private:
    void RegisterNewFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                                const std::string& password, OnlineManager::CreateAccountCallback callback);
    // A registration whose account could not be finished: signs out of the half-made account and
    // forgets the stored login before answering, so the game is never signed in to an account its
    // save does not know.
    void AbandonRegistration(OnlineCreateAccountResult result, OnlineManager::CreateAccountCallback callback);
    void ForgetStoredLogin(bool withAuthenticationType);
};

} // namespace QOVA
