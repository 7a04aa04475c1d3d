#pragma once

namespace OrvaData {

// The engine's value type names as they stand in story documents.
struct StoryVariableType {
    static constexpr const char* intString = "integer";
    static constexpr const char* numberString = "number";
    static constexpr const char* boolString = "bool";
    static constexpr const char* stringString = "string";
    static constexpr const char* referenceString = "reference";
    static constexpr const char* nullReference = "none";
};

} // namespace OrvaData
