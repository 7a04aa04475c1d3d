#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/story/StoryContext.h"

namespace OrvaData {

// Shared steps of the built-in handlers: reading a node's values as the kind needed, storing outputs.
// A value that is missing has been logged already; the handler then leaves the story waiting.
class BuiltInNodeHelpers {
public:
    static std::optional<bool> ReadBool(StoryContext& context, std::string_view name) {
        const Json* value = context.GetValueFromCurrentNodeOrInputs(name, true);
        return value != nullptr ? std::optional<bool>(StoryJson::AsBool(value)) : std::nullopt;
    }
    static std::optional<int64_t> ReadInt(StoryContext& context, std::string_view name) {
        const Json* value = context.GetValueFromCurrentNodeOrInputs(name, true);
        return value != nullptr ? std::optional<int64_t>(StoryJson::AsInt64(value)) : std::nullopt;
    }
    static std::optional<double> ReadDouble(StoryContext& context, std::string_view name) {
        const Json* value = context.GetValueFromCurrentNodeOrInputs(name, true);
        return value != nullptr ? std::optional<double>(StoryJson::AsDouble(value)) : std::nullopt;
    }
    static std::optional<std::string> ReadString(StoryContext& context, std::string_view name) {
        const Json* value = context.GetValueFromCurrentNodeOrInputs(name, true);
        return value != nullptr ? std::optional<std::string>(StoryJson::AsString(value)) : std::nullopt;
    }
    // The same text without a copy when the value is a string (a view of the node's data, valid while the
    // handler runs); other values are converted into `converted`. False when there is no such value.
    static bool ReadText(StoryContext& context, std::string_view name, std::string_view& text, std::string& converted) {
        const Json* value = context.GetValueFromCurrentNodeOrInputs(name, true);
        if (value == nullptr) {
            return false;
        }
        if (const std::string* held = value->get_ptr<const std::string*>()) {
            text = *held;
        } else {
            converted = StoryJson::AsString(value);
            text = converted;
        }
        return true;
    }

    // Stored under the type the node's output of that name declares; nothing when it has none.
    template <class T>
    static void StoreDeclared(StoryContext& context, std::string_view outputName, T&& value) {
        const Json* outputs = context.CurrentNode().OutputsData();
        const Json* port = outputs != nullptr ? StoryJson::Find(*outputs, outputName) : nullptr;
        if (port == nullptr) {
            return;
        }
        context.NodeOutputData().MakeNodeOutputVariable(context.CurrentNode(), outputName,
                                                        StoryJson::String(*port, "type"), std::forward<T>(value));
    }
    template <class T>
    static void StoreFixed(StoryContext& context, std::string_view outputName, std::string_view type, T&& value) {
        context.NodeOutputData().MakeNodeOutputVariable(context.CurrentNode(), outputName, type,
                                                        std::forward<T>(value));
    }
};

} // namespace OrvaData
