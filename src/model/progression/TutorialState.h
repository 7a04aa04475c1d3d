/*
 * Defines the states that a tutorial message key can hold.
 */
#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

QOVA_ENUM(TutorialState, NotSeen = 0, Seen = 1, Flagged = 2)

} // namespace QOVA::Model
