#pragma once
#include <memory>
#include <string>

namespace QOVA {

// Names one slot kind of the rig. Kinds are compared by identity; the name is for look-ups and logs.
class CustomizationType {
public:
    explicit CustomizationType(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

using CustomizationTypePtr = std::shared_ptr<const CustomizationType>;

inline std::string TypeName(const CustomizationTypePtr& type) { return type ? type->Name() : std::string("None"); }

} // namespace QOVA
