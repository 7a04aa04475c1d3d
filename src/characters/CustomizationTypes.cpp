/*
 * Creates a type when its name is first asked for and returns that same object afterwards.
 */
#include "characters/CustomizationTypes.h"

#include <map>

namespace QOVA {

CustomizationTypePtr CustomizationTypes::Get(const std::string& name) {
    static std::map<std::string, CustomizationTypePtr> types;
    auto& type = types[name];
    if (!type) type = std::make_shared<CustomizationType>(name);
    return type;
}

} // namespace QOVA
