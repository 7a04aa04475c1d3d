#pragma once
#include "platform/EnumInfo.h"

namespace QOVA {

// The face's shape vocabulary; the values are stored in authored records, so they never change.
QOVA_ENUM(EyesShape, Neutral = 1, WideOpen = 9, Unsure = 10, Closed = 11, Squint = 12, Wink = 13)
QOVA_ENUM(EyebrowsShape, Neutral = 1, Frown = 2, RaisedBoth = 3, RaisedBack = 4, Curved = 5, RaisedFront = 6)
QOVA_ENUM(MouthShape, Neutral = 1, Grimace = 2, Pout = 3, Frown = 4, BigSmile = 5, Oh = 6, Smooch = 7, OpenSmile = 8,
          Eurgh = 9, Grr = 10, Ahh = 11, Smile = 12)
QOVA_ENUM(EyesDirection, Default = 0, Forwards = 1, Backwards = 2, Player = 3, ForwardsUp = 4, ForwardsDown = 5,
          Down = 6, Up = 7, BackwardsUp = 8, BackwardsDown = 9, Crossed = 10, Spread = 11, Behind = 12)

} // namespace QOVA
