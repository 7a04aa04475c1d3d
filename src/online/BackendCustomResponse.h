#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "online/JSONData.h"

namespace QOVA {

// What a script returned: its status (200 on success), its payload as JSON text and the reason of
// an error status.
struct ServerResponse {
    std::int32_t status = 0;
    std::string data;
    std::int32_t reason_code = 0;
    std::string status_message;
};

// The script runner's result.
struct ServerResponseWrapper {
    bool success = false;
    ServerResponse response;
};

// A whole script reply: {"data": {"success": ..., "response": {...}}}.
struct ServerResponseDataWrapper {
    ServerResponseWrapper data;
};

// The one reply parser the backend wrappers share: each reply handler maps its text first, then
// reads it; a text that does not map reads as an error.
class BackendCustomResponse {
public:
    void SetJson(const std::string& json);

    const std::string& Json() const { return _json; }
    const ServerResponseDataWrapper& Envelope() const { return _envelope; }

    bool HasErrors() const;
    // The payload parsed as an object on first use; null when there is none or it is not an object.
    const JSONValue* Data();
    const std::string& DataAsString() const { return _envelope.data.response.data; }
    std::int32_t Status() const { return _envelope.data.response.status; }
    std::int32_t ErrorReasonCode() const { return _envelope.data.response.reason_code; }

private:
    void Map(const std::string& json);

    std::string _json;
    ServerResponseDataWrapper _envelope;
    std::optional<JSONValue> _parsedData;
    bool _dataRead = false;
};

} // namespace QOVA
