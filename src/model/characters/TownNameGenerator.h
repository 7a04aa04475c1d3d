#pragma once
#include <string>

namespace QOVA::Model {

// The random name of the agency's town, from the table "town_names".
class TownNameGenerator {
public:
    // "{first} {middle}{last}"; a middle part ending in the last part's first letter drops it.
    static std::string GenerateTownName();
};

} // namespace QOVA::Model
