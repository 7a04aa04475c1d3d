#pragma once
#include <optional>
#include <string>

#include "menus/exterior/AgencyUpgradeType.h"

namespace QOVA {

// One upgrade of the building that a level offers, with the hostess's line about it when it has one.
struct AgencyUpgradeData {
    int UpgradeNumber = 0;
    std::optional<std::string> BelvyMessageKey;
    AgencyUpgradeType UpgradeType = AgencyUpgradeType::Unknown;
};

} // namespace QOVA
