#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/dates/DateVenue.h"

namespace QOVA::Model {
class GameState;
}

namespace QOVA {

// What a developer needs to replay a date from its start: the state and seed when the date scene
// loaded, and the dilemma and venue asked for. Normal play never sets the restart flag.
struct DebugState {
    static inline bool IsRestartingDate = false;
    static inline std::optional<std::string> DilemmaToForceOnLoad;
    static inline std::optional<Model::DateVenue> VenueToForceOnLoad;
    static inline std::shared_ptr<Model::GameState> DateStartStateSnapshot;
    static inline std::int32_t Seed = 0;
    static inline std::int32_t DeterministicEventCount = 0;
    static inline bool NewRandomSeedOnDateStart = false;

    // Everything but NewRandomSeedOnDateStart.
    static void Clear() {
        IsRestartingDate = false;
        DilemmaToForceOnLoad.reset();
        VenueToForceOnLoad.reset();
        DateStartStateSnapshot = nullptr;
        Seed = 0;
        DeterministicEventCount = 0;
    }
};

} // namespace QOVA
