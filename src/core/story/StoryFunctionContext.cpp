/*
 * Reads a function's input by name, answering null when the entry is missing or its type name
 * differs from the one asked for.
 */
#include "core/story/StoryFunctionContext.h"

#include "core/story/ToolBox.h"

namespace OrvaData {

const Json* StoryFunctionContext::GetInputValue(std::string_view variableName, std::string_view type) const {
    const Json* entry = StoryJson::Find(inputData, variableName);
    if (entry == nullptr || !ToolBox::StringCompare(StoryJson::String(*entry, "type"), type)) {
        return nullptr;
    }
    return StoryJson::Find(*entry, "value");
}

} // namespace OrvaData
