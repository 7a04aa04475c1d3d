#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "online/BackendClient.h"
#include "online/BackendCustomResponse.h"
#include "online/JSONData.h"

namespace QOVA {

class BackendManager;

// The base of the backend service's area wrappers: the manager, the client and the one shared
// reply parser, plus the common shape of a cloud-script call.
class BackendSystemBase {
public:
    BackendSystemBase(BackendManager& manager, BackendClient& client, BackendCustomResponse& response);
    virtual ~BackendSystemBase() = default;
    BackendSystemBase(const BackendSystemBase&) = delete;
    BackendSystemBase& operator=(const BackendSystemBase&) = delete;

    // "<operation>: Failed | <status>  <reason code>  <error>", and the same without the operation.
    static std::string FailedLine(const std::string& operation, int status, int reasonCode, const std::string& error);
    static std::string FailedLine(int status, int reasonCode, const std::string& error);
    // The same values one space apart, as the account calls log them: "Failed | <status> <reason> <error>".
    static std::string FailedLineSingleSpaced(int status, int reasonCode, const std::string& error);
    // A request object as compact JSON text, keys in insertion order.
    static std::string RequestText(const JSONValue& request);
    // The object under "data" of a client reply (authentication, user search); none when absent.
    static std::optional<JSONValue> ClientReplyData(const std::string& reply);

protected:
    using ReplyHandler = std::function<void(BackendCustomResponse& response)>;
    using FailureHandler = BackendClient::FailureHandler;

    // Runs the script with the request (none sends no input at all). The reply is mapped onto the
    // shared parser before `onReply` reads it; `onFailure` gets a call the client could not complete.
    void RunScript(const std::string& scriptName, const std::optional<JSONValue>& request, ReplyHandler onReply,
                   FailureHandler onFailure);
    // The usual call: an error reply logs "<operation>: Script Error", a failed call logs the failure
    // line, and both then run `onFailed`; otherwise `onSuccess` reads the reply.
    void RunScriptCall(const std::string& operation, const std::string& scriptName,
                       const std::optional<JSONValue>& request, ReplyHandler onSuccess, std::function<void()> onFailed);
    // A call the envelope alone answers: true after `successLine`, false on an error or a failure.
    void RunEnvelopeCall(const std::string& operation, const std::string& scriptName,
                         const std::optional<JSONValue>& request, const std::string& successLine,
                         std::function<void(bool success)> callback);

    // Wraps a handler so it does nothing once this wrapper is gone (replies arrive later).
    template <class Handler>
    auto Guarded(Handler handler) {
        return [alive = std::weak_ptr<bool>(_alive), handler = std::move(handler)](auto&&... args) {
            if (!alive.expired()) handler(std::forward<decltype(args)>(args)...);
        };
    }

    static void LogLine(const std::string& line);

    BackendManager& _bcManager;
    BackendClient& _bcWrapper;
    BackendCustomResponse& _bcResponse;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace QOVA
