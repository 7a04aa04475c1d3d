#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace OrvaData {

using StoryDataStoreValue = std::variant<int64_t, double, bool, std::string>;

// One entry of the story data store.
struct StoryDataStoreVariable {
    std::string name;
    std::string type;
    StoryDataStoreValue value;
};

// Typed key-value entries shared by a screen's stories and handlers, in the order added.
class StoryDataStoreContainer {
public:
    std::vector<StoryDataStoreVariable> variables;

    // Replaces the type and value of the entry with that name, or appends a new entry.
    void AddVariable(std::string_view name, std::string_view type, StoryDataStoreValue value);
    void RemoveVariable(std::string_view name);
    const StoryDataStoreVariable* GetVariable(std::string_view name) const;
    bool DoesVariableExist(std::string_view name) const { return GetVariable(name) != nullptr; }

    // The value when the entry exists and its type is both the one asked for and the getter's own.
    int64_t GetIntVariableValue(std::string_view name, std::string_view type) const;
    double GetNumberVariableValue(std::string_view name, std::string_view type) const;
    bool GetBoolVariableValue(std::string_view name, std::string_view type) const;
    std::string GetStringVariableValue(std::string_view name, std::string_view type) const;

private:
    template <class T>
    T Typed(std::string_view name, std::string_view type, const char* ownType) const;
};

} // namespace OrvaData
