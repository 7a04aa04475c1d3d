#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Topics of conversation on dates (the gaps are fixed values).
QOVA_ENUM(ConversationType, Unknown = 0, Interests = 3, Occupation = 4, Horoscope = 5, Activity = 8, Controlling = 9,
          Social = 10, Tradition = 11, Romance = 12, Face = 13, Hairstyle = 14, Clothing = 15, Weather = 16,
          JuicySecrets = 17)

} // namespace QOVA::Model
