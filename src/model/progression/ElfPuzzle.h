#pragma once
#include <cstdint>

#include "platform/DateTime.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

QOVA_ENUM(ElfPuzzleDayState, None = 0, Started = 1, Success = 2, Failure = 3)

// Progress of the daily puzzle on the agency's exterior; the rules live with its screen.
struct ElfPuzzle {
    std::int32_t CurrentDay = 1;
    Platform::DateTime LastInteractionDate; // UTC midnight of the last move
    ElfPuzzleDayState TodaysState = ElfPuzzleDayState::None;

    static void Describe(Platform::DataTreeSchema<ElfPuzzle>& s) {
        s.Member("CurrentDay", &ElfPuzzle::CurrentDay)
            .Member("LastInteractionDate", &ElfPuzzle::LastInteractionDate)
            .Member("TodaysState", &ElfPuzzle::TodaysState);
    }
};

} // namespace QOVA::Model
