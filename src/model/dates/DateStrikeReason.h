#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Why the date earned a strike.
QOVA_ENUM(DateStrikeReason, Unknown = 0, ClientWrong = 1, ClientOpinion = 2, CandidateOpinion = 3, Lie = 4,
          MinigameFail = 5, RepeatConversation = 6, WrongSecretGuess = 7)

} // namespace QOVA::Model
