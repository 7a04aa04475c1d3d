/*
 * Gives the service wrappers one route for cloud-script calls, built in three layers. RunScript
 * sends the request and loads the reply into the shared parser, RunScriptCall sorts the outcome
 * into success or failure and logs the failures, and RunEnvelopeCall reduces that to a single
 * bool. RunScript puts both handlers behind Guarded, so a reply that arrives after the wrapper is
 * destroyed runs neither of them. The parser is shared by reference, so a reply handler has to
 * take what it needs before another reply is loaded.
 */
#include "online/BackendSystemBase.h"

#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"

namespace QOVA {

// Only references are kept, so the manager, the client and the parser must outlive the wrapper.
BackendSystemBase::BackendSystemBase(BackendManager& manager, BackendClient& client,
                                           BackendCustomResponse& response)
    : _bcManager(manager), _bcWrapper(client), _bcResponse(response) {}

// For example "Send", 400, 12 and "bad" give "Send: Failed | 400  12  bad", with two spaces
// between the values.
std::string BackendSystemBase::FailedLine(const std::string& operation, int status, int reasonCode,
                                             const std::string& error) {
    return operation + ": " + FailedLine(status, reasonCode, error);
}

std::string BackendSystemBase::FailedLine(int status, int reasonCode, const std::string& error) {
    return "Failed | " + std::to_string(status) + "  " + std::to_string(reasonCode) + "  " + error;
}

std::string BackendSystemBase::FailedLineSingleSpaced(int status, int reasonCode, const std::string& error) {
    return "Failed | " + std::to_string(status) + " " + std::to_string(reasonCode) + " " + error;
}

std::string BackendSystemBase::RequestText(const JSONValue& request) {
    return Platform::DataTreeJson::ToText(request);
}

// Text that does not parse also gives none. The object is returned as a copy because the parsed
// tree ends with this function.
std::optional<JSONValue> BackendSystemBase::ClientReplyData(const std::string& reply) {
    Platform::DataTree tree;
    if (!Platform::DataTreeJson::Parse(reply, tree)) return std::nullopt;
    const JSONValue* data = JSONData::GetObject(&tree, "data");
    if (!data) return std::nullopt;
    return *data;
}

void BackendSystemBase::LogLine(const std::string& line) { Platform::Log::Message(line); }

void BackendSystemBase::RunScript(const std::string& scriptName, const std::optional<JSONValue>& request,
                                     ReplyHandler onReply, FailureHandler onFailure) {
    // Stays unset without a request, so the client can tell no input from an empty object.
    std::optional<std::string> input;
    if (request) input = RequestText(*request);
    _bcWrapper.RunScript(
        scriptName, input, Guarded([this, onReply = std::move(onReply)](const std::string& reply) {
            // Must come before onReply, which would otherwise read the values of an earlier reply.
            // Guarded has already checked that this wrapper exists, so its members can be used
            // here.
            _bcResponse.SetJson(reply);
            if (onReply) onReply(_bcResponse);
        }),
        Guarded([onFailure = std::move(onFailure)](int status, int reasonCode, const std::string& error) {
            if (onFailure) onFailure(status, reasonCode, error);
        }));
}

void BackendSystemBase::RunScriptCall(const std::string& operation, const std::string& scriptName,
                                         const std::optional<JSONValue>& request, ReplyHandler onSuccess,
                                         std::function<void()> onFailed) {
    // A script can be reached and still report an error, so failure is looked for in both
    // handlers. onFailed is copied into each of them, and one call runs at most one.
    RunScript(
        scriptName, request,
        [operation, onSuccess = std::move(onSuccess), onFailed](BackendCustomResponse& response) {
            // Checked before onSuccess, so success handlers need not test for errors themselves.
            if (response.HasErrors()) {
                LogLine(operation + ": Script Error");
                if (onFailed) onFailed();
                return;
            }
            if (onSuccess) onSuccess(response);
        },
        [operation, onFailed](int status, int reasonCode, const std::string& error) {
            LogLine(FailedLine(operation, status, reasonCode, error));
            if (onFailed) onFailed();
        });
}

void BackendSystemBase::RunEnvelopeCall(const std::string& operation, const std::string& scriptName,
                                           const std::optional<JSONValue>& request, const std::string& successLine,
                                           std::function<void(bool success)> callback) {
    // The reply's content is ignored: getting past the error check is the whole answer. The
    // callback is optional and is tested before either use.
    RunScriptCall(
        operation, scriptName, request,
        [successLine, callback](BackendCustomResponse&) {
            LogLine(successLine);
            if (callback) callback(true);
        },
        [callback] {
            if (callback) callback(false);
        });
}

} // namespace QOVA
