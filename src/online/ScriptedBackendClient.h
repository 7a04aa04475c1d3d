#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/BackendClient.h"
#include "online/BackendSettings.h"

namespace QOVA {

// An in-process client that answers from a script of replies: tests queue the reply text or the
// failure each request gets, then drain the main queue to deliver them. Every request is recorded
// (without its password). A request with no queued answer fails.
class ScriptedBackendClient : public BackendClient {
public:
    enum class Operation { Reconnect, Authenticate, PasswordReset, Logout, Script, FindUser };

    struct Answer {
        bool Succeeds = true;
        std::string Reply;
        int Status = 0;
        int ReasonCode = 0;
        std::string Error;

        static Answer Success(std::string reply) { return {true, std::move(reply), 0, 0, {}}; }
        static Answer Failure(int status, int reasonCode, std::string error = "scripted failure") {
            return {false, {}, status, reasonCode, std::move(error)};
        }
        // A script reply whose envelope carries this status, payload text and reason code.
        static Answer Script(int status, const std::string& data = "", int reasonCode = 0, bool success = true) {
            return Success(Envelope(status, data, reasonCode, success));
        }
    };

    struct Request {
        Operation Kind = Operation::Script;
        // The script, e-mail or user name the request named.
        std::string Name;
        std::optional<std::string> Input;
        bool CreateAccount = false;
        bool ForgetUser = false;
        bool HadPassword = false;
    };

    // `settings` stand in for the ones read at run time; none leaves the client uninitialised.
    explicit ScriptedBackendClient(std::optional<BackendSettings> settings = TestSettings());
    static BackendSettings TestSettings() { return {"scripted-app", "scripted-secret", ""}; }

    // The reply text of a script call: {"data": {"success", "response": {status, data, reason_code}}}.
    static std::string Envelope(int status, const std::string& data = "", int reasonCode = 0, bool success = true);
    // An authentication reply naming the profile (and, for sign-in, the player's name).
    static std::string AuthenticationReply(const std::string& profileId, const std::string& playerName = "");

    // Queues the answer of the next request of that kind; scripts queue by name.
    void Queue(Operation operation, Answer answer);
    void QueueScript(const std::string& scriptName, Answer answer);

    const std::vector<Request>& Requests() const { return _requests; }
    int CountOf(Operation operation) const;

    void Initialise() override;
    void ReconnectStoredLogin(SuccessHandler onSuccess, FailureHandler onFailure) override;
    void AuthenticateEmailPassword(const std::string& email, const std::string& password, bool createAccount,
                                   SuccessHandler onSuccess, FailureHandler onFailure) override;
    void SendPasswordResetEmail(const std::string& email, SuccessHandler onSuccess, FailureHandler onFailure) override;
    void Logout(bool forgetUser, SuccessHandler onSuccess, FailureHandler onFailure) override;
    void RunScript(const std::string& scriptName, const std::optional<std::string>& input, SuccessHandler onSuccess,
                   FailureHandler onFailure) override;
    void FindUserByExactName(const std::string& name, SuccessHandler onSuccess, FailureHandler onFailure) override;

    bool IsInitialised() const override { return _initialised; }
    bool IsAuthenticated() const override { return _authenticated; }
    std::string ProfileId() const override { return _profileId; }

private:
    using Delivered = std::function<void(const Answer&)>;
    // Takes the next queued answer and delivers it through the main queue: `onDelivered` first
    // (the client's own state), then the caller's handler.
    void Deliver(std::deque<Answer>& queue, const std::string& what, Delivered onDelivered, SuccessHandler onSuccess,
                 FailureHandler onFailure);

    std::optional<BackendSettings> _settings;
    bool _initialised = false;
    bool _authenticated = false;
    std::string _profileId;
    std::map<Operation, std::deque<Answer>> _answers;
    std::map<std::string, std::deque<Answer>> _scriptAnswers;
    std::vector<Request> _requests;
    // Answers still queued when the client goes away are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace QOVA
