#pragma once
#include <string>
#include <vector>

namespace Engine {

// One binding of an action: a control path, or the head of a composite ("2DVector", "OneModifier")
// whose parts follow it directly, each named by the part it plays ("up", "modifier"...).
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string overridePath; // empty: none
    std::string interactions;
    std::string processors;
    std::string groups; // scheme names separated by ";"
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    const std::string& EffectivePath() const { return overridePath.empty() ? path : overridePath; }
    // The scheme names, empty entries dropped.
    std::vector<std::string> GroupList() const;
    bool InGroup(const std::string& group) const;
};

} // namespace Engine
