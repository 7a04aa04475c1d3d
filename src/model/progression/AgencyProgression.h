/*
 * Stores which upgrades were chosen for the agency building and describes them for serialization.
 * Upgrades are kept by level, and a town that was left keeps its own set next to its name.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include <tsl/ordered_map.h>

#include "platform/Math.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// The option and colour chosen for one upgrade of the agency building.
struct AgencyUpgradeState {
    std::int32_t OptionIndex = 0;
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    Platform::Color Color() const { return {r, g, b, a}; }

    static void Describe(Platform::DataTreeSchema<AgencyUpgradeState>& s) {
        using U = AgencyUpgradeState;
        s.Member("OptionIndex", &U::OptionIndex)
            .Member("r", &U::r)
            .Member("g", &U::g)
            .Member("b", &U::b)
            .Member("a", &U::a);
    }
};

// The building upgrades made in one town, by level.
class AgencyProgression {
public:
    // Iterates in the order the levels were first set, not in numeric order.
    tsl::ordered_map<std::int32_t, AgencyUpgradeState> Upgrades;

    void SetUpgrade(std::int32_t level, std::int32_t optionIndex, float r, float g, float b, float a) {
        // Adds a default entry for a new level. A known level is overwritten and keeps its place
        // in the order; the level itself is not checked.
        AgencyUpgradeState& state = Upgrades[level];
        state.OptionIndex = optionIndex;
        state.r = r;
        state.g = g;
        state.b = b;
        state.a = a;
    }

    static void Describe(Platform::DataTreeSchema<AgencyProgression>& s) {
        s.Member("Upgrades", &AgencyProgression::Upgrades);
    }
};

// A town left by a prestige.
struct PreviousTownInfo {
    std::string TownName;
    // The type is qualified because the member has the same name.
    Model::AgencyProgression AgencyProgression;

    // Has to be spelled out, as the constructor below suppresses the implicit one.
    PreviousTownInfo() = default;
    PreviousTownInfo(std::string townName, Model::AgencyProgression progression)
        : TownName(std::move(townName)), AgencyProgression(std::move(progression)) {}

    static void Describe(Platform::DataTreeSchema<PreviousTownInfo>& s) {
        s.Member("TownName", &PreviousTownInfo::TownName)
            .Member("AgencyProgression", &PreviousTownInfo::AgencyProgression);
    }
};

} // namespace QOVA::Model
