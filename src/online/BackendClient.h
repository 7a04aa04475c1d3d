#pragma once
#include <functional>
#include <optional>
#include <string>

#include "online/BackendStoredLogin.h"

namespace QOVA {

// The game's side of the hosted backend's client. Every request answers through exactly one of its
// two handlers, later, on the main thread (through the main queue), never before it returns.
class BackendClient {
public:
    using SuccessHandler = std::function<void(const std::string& reply)>;
    using FailureHandler = std::function<void(int status, int reasonCode, const std::string& error)>;

    // Status and reason of a request the client could not send at all.
    static constexpr int NotSentStatus = 0;
    static constexpr int NotSentReasonCode = 0;

    virtual ~BackendClient() = default;

    // Reads the backend application's settings (BackendSettings) and the stored login; without
    // the settings the client stays uninitialised.
    virtual void Initialise() = 0;
    virtual void ReconnectStoredLogin(SuccessHandler onSuccess, FailureHandler onFailure) = 0;
    // The password goes into this one request and is never kept, logged or stored.
    virtual void AuthenticateEmailPassword(const std::string& email, const std::string& password, bool createAccount,
                                           SuccessHandler onSuccess, FailureHandler onFailure) = 0;
    virtual void SendPasswordResetEmail(const std::string& email, SuccessHandler onSuccess,
                                        FailureHandler onFailure) = 0;
    virtual void Logout(bool forgetUser, SuccessHandler onSuccess, FailureHandler onFailure) = 0;
    // `input` is the script's JSON object as text; none runs the script without any input.
    virtual void RunScript(const std::string& scriptName, const std::optional<std::string>& input,
                           SuccessHandler onSuccess, FailureHandler onFailure) = 0;
    virtual void FindUserByExactName(const std::string& name, SuccessHandler onSuccess, FailureHandler onFailure) = 0;

    virtual bool IsInitialised() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string ProfileId() const = 0;

    // The login kept between runs; each forget is written at once.
    const BackendStoredLogin& StoredLogin() const { return _storedLogin; }
    void ForgetStoredProfileId();
    void ForgetStoredAnonymousId();
    void ForgetStoredAuthenticationType();

protected:
    void LoadStoredLogin() { _storedLogin = BackendStoredLogin::Load(); }
    void StoreLogin(BackendStoredLogin login);

    // Answers through the main queue, as replies from the network would.
    static void PostSuccess(SuccessHandler onSuccess, std::string reply);
    static void PostFailure(FailureHandler onFailure, int status, int reasonCode, std::string error);

private:
    BackendStoredLogin _storedLogin;
};

} // namespace QOVA
