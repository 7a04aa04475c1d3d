/*
 * Maps a type name to itself when it is one of four plain types, and to "reference" otherwise.
 */
#include "core/story/StoryVariableHelper.h"

#include "core/story/StoryVariableType.h"
#include "core/story/ToolBox.h"

namespace OrvaData {

std::string StoryVariableHelper::ConvertVariableTypeForGame(std::string_view typeName) {
    for (const char* plain : {StoryVariableType::intString, StoryVariableType::numberString,
                              StoryVariableType::stringString, StoryVariableType::boolString}) {
        if (ToolBox::StringCompare(typeName, plain)) {
            return plain;
        }
    }
    // The match is exact, so "Integer", "none" and an empty name end here.
    return StoryVariableType::referenceString;
}

} // namespace OrvaData
