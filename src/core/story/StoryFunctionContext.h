#pragma once
#include <string>
#include <string_view>

#include "core/story/StoryJson.h"

namespace OrvaData {

// What the flow keeps about one group or function node it has entered.
class StoryFunctionContext {
public:
    std::string functionId;
    Json inputData = Json::object();  // input name to {"type", "value"}
    Json outputData = Json::object(); // kept empty
    std::string exitNodeId;

    // The stored input when its type is the one asked for; otherwise none.
    const Json* GetInputValue(std::string_view variableName, std::string_view type) const;
};

} // namespace OrvaData
