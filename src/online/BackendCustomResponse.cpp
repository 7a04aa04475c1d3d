/*
 * Turns a script reply into an envelope of plain fields and, on request, a parsed payload. SetJson
 * must come first: it clears what the previous reply left and maps the new text, after which the
 * getters read the result. The payload arrives as JSON text inside the JSON reply, so it is parsed
 * a second time, and only when Data is called.
 */
#include "online/BackendCustomResponse.h"

#include <limits>

#include "online/BackendCodes.h"
#include "platform/serialization/DataTreeJson.h"

namespace QOVA {
namespace {

// The parser's own tree is the same ordered JSON; its depth limit keeps hostile replies harmless.
std::optional<JSONValue> ParseJson(const std::string& text) {
    Platform::DataTree tree;
    if (!Platform::DataTreeJson::Parse(text, tree)) return std::nullopt;
    return tree;
}

void ReadBool(const JSONValue& object, const char* key, bool& field) {
    auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) field = it->get<bool>();
}

void ReadInt(const JSONValue& object, const char* key, std::int32_t& field) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return;
    auto value = JSONData::ToLong(*it);
    // The check comes before the cast: 2147483648 is one above the largest 32-bit value, so the
    // field keeps its reset value instead of a wrapped one.
    if (value && *value >= std::numeric_limits<std::int32_t>::min() &&
        *value <= std::numeric_limits<std::int32_t>::max())
        field = static_cast<std::int32_t>(*value);
}

void ReadString(const JSONValue& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

} // namespace

void BackendCustomResponse::SetJson(const std::string& json) {
    _json = json;
    _envelope = ServerResponseDataWrapper{};
    // Ends the life of the object Data pointed to, so a pointer taken from the previous reply must
    // not be used after this.
    _parsedData.reset();
    _dataRead = false;
    Map(json);
}

// Field by field, by name: unknown keys are ignored, missing or mistyped fields keep their reset values.
void BackendCustomResponse::Map(const std::string& json) {
    auto root = ParseJson(json);
    if (!root || !root->is_object()) return;
    auto outer = root->find("data");
    if (outer == root->end() || !outer->is_object()) return;
    ReadBool(*outer, "success", _envelope.data.success);
    auto response = outer->find("response");
    if (response == outer->end() || !response->is_object()) return;
    ServerResponse& target = _envelope.data.response;
    ReadInt(*response, "status", target.status);
    ReadString(*response, "data", target.data);
    ReadInt(*response, "reason_code", target.reason_code);
    ReadString(*response, "status_message", target.status_message);
}

bool BackendCustomResponse::HasErrors() const {
    // Both levels must succeed. A reply that did not map has success false and status 0, so it
    // counts as an error here.
    return !_envelope.data.success || _envelope.data.response.status != BackendCodes::SUCCESS_STATUS;
}

const JSONValue* BackendCustomResponse::Data() {
    if (!_dataRead && !DataAsString().empty()) {
        // Set before parsing, so a payload that fails to parse is not tried again on each call.
        _dataRead = true;
        auto parsed = ParseJson(DataAsString());
        if (parsed && parsed->is_object()) _parsedData = std::move(parsed);
    }
    return _parsedData ? &*_parsedData : nullptr;
}

} // namespace QOVA
