#pragma once
#include <string>
#include <string_view>

namespace OrvaData {

class StoryVariableHelper {
public:
    // "integer", "number", "string" and "bool" stay as they are; every other type is a reference.
    static std::string ConvertVariableTypeForGame(std::string_view typeName);
};

} // namespace OrvaData
