#pragma once
#include <string>

#include "model/progression/ConversationType.h"

namespace QOVA::Model {

// Icon and shown name of a conversation type.
class ConversationTypeHelper {
public:
    // A sprite name; empty (with a warning) for a type without an icon.
    static std::string GetIcon(ConversationType type);
    static std::string GetDisplayString(ConversationType type);
};

} // namespace QOVA::Model
