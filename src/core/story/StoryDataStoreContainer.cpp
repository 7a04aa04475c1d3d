/*
 * Keeps named, typed values in a vector and finds them by a linear search on the name. Adding
 * overwrites an entry of the same name, so lookup and removal can stop at the first match. The
 * typed getters share one template that answers a default value when a check fails.
 */
#include "core/story/StoryDataStoreContainer.h"

#include "core/story/StoryVariableType.h"
#include "core/story/ToolBox.h"

namespace OrvaData {

void StoryDataStoreContainer::AddVariable(std::string_view name, std::string_view type, StoryDataStoreValue value) {
    for (auto& entry : variables) {
        if (ToolBox::StringCompare(entry.name, name)) {
            entry.type = std::string(type);
            entry.value = std::move(value);
            return;
        }
    }
    variables.push_back({std::string(name), std::string(type), std::move(value)});
}

void StoryDataStoreContainer::RemoveVariable(std::string_view name) {
    for (auto it = variables.begin(); it != variables.end(); ++it) {
        if (ToolBox::StringCompare(it->name, name)) {
            // Erasing invalidates the iterator, so the loop must end here. Later entries move
            // down, and pointers from GetVariable to them no longer hold.
            variables.erase(it);
            return;
        }
    }
}

const StoryDataStoreVariable* StoryDataStoreContainer::GetVariable(std::string_view name) const {
    for (const auto& entry : variables) {
        if (ToolBox::StringCompare(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

template <class T>
T StoryDataStoreContainer::Typed(std::string_view name, std::string_view type, const char* ownType) const {
    const StoryDataStoreVariable* entry = GetVariable(name);
    // Asking the integer getter for another type gives 0 even when the entry has that type.
    if (entry == nullptr || !ToolBox::StringCompare(entry->type, type) || !ToolBox::StringCompare(type, ownType)) {
        return T{};
    }
    // AddVariable stores the type name and the value without comparing them, so an entry labelled
    // as an integer can hold a double; get_if then gives null and the default is returned.
    if (const T* value = std::get_if<T>(&entry->value)) {
        return *value;
    }
    return T{};
}

int64_t StoryDataStoreContainer::GetIntVariableValue(std::string_view name, std::string_view type) const {
    return Typed<int64_t>(name, type, StoryVariableType::intString);
}

double StoryDataStoreContainer::GetNumberVariableValue(std::string_view name, std::string_view type) const {
    return Typed<double>(name, type, StoryVariableType::numberString);
}

bool StoryDataStoreContainer::GetBoolVariableValue(std::string_view name, std::string_view type) const {
    return Typed<bool>(name, type, StoryVariableType::boolString);
}

std::string StoryDataStoreContainer::GetStringVariableValue(std::string_view name, std::string_view type) const {
    return Typed<std::string>(name, type, StoryVariableType::stringString);
}

} // namespace OrvaData
