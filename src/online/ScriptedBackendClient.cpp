/*
 * Plays a backend from queued answers. Each request is first recorded, then takes the front answer
 * of its queue and posts it to the main queue, so no handler runs inside the call that made the
 * request. On delivery the client updates its own login state before the caller's success or
 * failure handler runs. Initialise has to come first, and needs settings, or requests fail
 * whatever is queued.
 */
#include "online/ScriptedBackendClient.h"

#include "online/JSONData.h"
#include "platform/MainQueue.h"
#include "platform/serialization/DataTreeJson.h"

namespace QOVA {
namespace {

// A reply that does not parse gives an empty id, the same result as a parsed reply without a
// profileId under "data".
std::string ProfileIdOfReply(const std::string& reply) {
    Platform::DataTree tree;
    if (!Platform::DataTreeJson::Parse(reply, tree)) return {};
    return JSONData::GetString(JSONData::GetObject(&tree, "data"), "profileId", "");
}

} // namespace

ScriptedBackendClient::ScriptedBackendClient(std::optional<BackendSettings> settings)
    : _settings(std::move(settings)) {}

// Builds the tree from the inside out, moving each finished part into its parent. The payload goes
// in as a text value, so a payload that is itself JSON arrives as a string its reader has to parse
// again.
std::string ScriptedBackendClient::Envelope(int status, const std::string& data, int reasonCode, bool success) {
    Platform::DataTree response = Platform::DataTree::object();
    response["status"] = status;
    response["data"] = data;
    response["reason_code"] = reasonCode;
    response["status_message"] = "";
    Platform::DataTree wrapper = Platform::DataTree::object();
    wrapper["success"] = success;
    wrapper["response"] = std::move(response);
    Platform::DataTree root = Platform::DataTree::object();
    root["data"] = std::move(wrapper);
    return Platform::DataTreeJson::ToText(root);
}

std::string ScriptedBackendClient::AuthenticationReply(const std::string& profileId, const std::string& playerName) {
    Platform::DataTree data = Platform::DataTree::object();
    data["profileId"] = profileId;
    // The key is left out for an empty name, so a reader sees a missing name and not a blank one.
    if (!playerName.empty()) data["playerName"] = playerName;
    Platform::DataTree root = Platform::DataTree::object();
    root["data"] = std::move(data);
    root["status"] = 200;
    return Platform::DataTreeJson::ToText(root);
}

void ScriptedBackendClient::Queue(Operation operation, Answer answer) {
    _answers[operation].push_back(std::move(answer));
}

void ScriptedBackendClient::QueueScript(const std::string& scriptName, Answer answer) {
    _scriptAnswers[scriptName].push_back(std::move(answer));
}

int ScriptedBackendClient::CountOf(Operation operation) const {
    int count = 0;
    for (const Request& request : _requests)
        if (request.Kind == operation) ++count;
    return count;
}

void ScriptedBackendClient::Initialise() {
    // The stored login is loaded even when there are no settings; only the initialised flag
    // depends on them.
    LoadStoredLogin();
    _initialised = _settings.has_value();
}

// The answer is chosen when the request is made, not when it is delivered, so two requests of one
// kind in flight get the first and second queued answers in that order. `what` only serves the
// error text of a request nothing was queued for.
void ScriptedBackendClient::Deliver(std::deque<Answer>& queue, const std::string& what, Delivered onDelivered,
                                    SuccessHandler onSuccess, FailureHandler onFailure) {
    Answer answer = Answer::Failure(NotSentStatus, NotSentReasonCode, "no scripted answer for " + what);
    // An uninitialised client takes nothing from the queue, so the scripted answer is still there
    // for a request made after Initialise.
    if (!_initialised)
        answer.Error = "not initialised";
    else if (!queue.empty()) {
        answer = std::move(queue.front());
        queue.pop_front();
    }
    std::weak_ptr<bool> alive = _alive;
    Platform::MainQueue::Post([alive, answer = std::move(answer), onDelivered = std::move(onDelivered),
                               onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        // This test has to precede onDelivered, whose callbacks capture the client's `this`.
        if (alive.expired()) return;
        if (onDelivered) onDelivered(answer);
        if (answer.Succeeds) {
            if (onSuccess) onSuccess(answer.Reply);
        } else if (onFailure) {
            onFailure(answer.Status, answer.ReasonCode, answer.Error);
        }
    });
}

void ScriptedBackendClient::ReconnectStoredLogin(SuccessHandler onSuccess, FailureHandler onFailure) {
    _requests.push_back({Operation::Reconnect, StoredLogin().ProfileId, std::nullopt});
    Deliver(
        _answers[Operation::Reconnect], "a reconnect",
        [this](const Answer& answer) {
            // A failed reconnect leaves the login state as it was.
            if (!answer.Succeeds) return;
            _authenticated = true;
            // The id comes from the stored login; the text of the reply is not read for it.
            _profileId = StoredLogin().ProfileId;
        },
        std::move(onSuccess), std::move(onFailure));
}

void ScriptedBackendClient::AuthenticateEmailPassword(const std::string& email, const std::string& password,
                                                      bool createAccount, SuccessHandler onSuccess,
                                                      FailureHandler onFailure) {
    Request request{Operation::Authenticate, email, std::nullopt};
    request.CreateAccount = createAccount;
    request.HadPassword = !password.empty();
    _requests.push_back(std::move(request));
    Deliver(
        _answers[Operation::Authenticate], "an authentication",
        [this](const Answer& answer) {
            if (!answer.Succeeds) return;
            _authenticated = true;
            // The id is set before StoreLogin because the token is built from it: profile "p1" is
            // stored with the token "anonymous-p1".
            _profileId = ProfileIdOfReply(answer.Reply);
            // The reconnect token is the backend's to make; a made-up one serves here.
            StoreLogin({_profileId, "anonymous-" + _profileId, "Email"});
        },
        std::move(onSuccess), std::move(onFailure));
}

void ScriptedBackendClient::SendPasswordResetEmail(const std::string& email, SuccessHandler onSuccess,
                                                   FailureHandler onFailure) {
    _requests.push_back({Operation::PasswordReset, email, std::nullopt});
    Deliver(_answers[Operation::PasswordReset], "a password reset", nullptr, std::move(onSuccess),
            std::move(onFailure));
}

void ScriptedBackendClient::Logout(bool forgetUser, SuccessHandler onSuccess, FailureHandler onFailure) {
    Request request{Operation::Logout, {}, std::nullopt};
    request.ForgetUser = forgetUser;
    _requests.push_back(std::move(request));
    Deliver(
        _answers[Operation::Logout], "a logout",
        [this, forgetUser](const Answer& answer) {
            if (!answer.Succeeds) return;
            _authenticated = false;
            _profileId.clear();
            // The stored profile is forgotten only after a successful logout that asked for it; a
            // failed one keeps both session and profile.
            if (forgetUser) ForgetStoredProfileId();
        },
        std::move(onSuccess), std::move(onFailure));
}

void ScriptedBackendClient::RunScript(const std::string& scriptName, const std::optional<std::string>& input,
                                      SuccessHandler onSuccess, FailureHandler onFailure) {
    _requests.push_back({Operation::Script, scriptName, input});
    // Indexing the map makes an empty queue for a name never queued, and Deliver then fails the
    // request with that name in its error.
    Deliver(_scriptAnswers[scriptName], "the script " + scriptName, nullptr, std::move(onSuccess),
            std::move(onFailure));
}

void ScriptedBackendClient::FindUserByExactName(const std::string& name, SuccessHandler onSuccess,
                                                FailureHandler onFailure) {
    _requests.push_back({Operation::FindUser, name, std::nullopt});
    Deliver(_answers[Operation::FindUser], "a user search", nullptr, std::move(onSuccess), std::move(onFailure));
}

} // namespace QOVA
