/*
 * Keeps the builders in one map, created on first use so that registration also works during
 * static initialization.
 */
#include "engine/SceneRegistry.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
    static std::map<std::string, SceneRegistry::Builder> builders;
    return builders;
}
} // namespace

void SceneRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
void SceneRegistry::Unregister(const std::string& name) { Builders().erase(name); }
bool SceneRegistry::Contains(const std::string& name) { return Builders().count(name) > 0; }

// The pointer leads into the map: it survives other registrations but not Unregister of this name,
// and registering the name again changes what it points to.
const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, _] : Builders()) names.push_back(name);
    return names;
}

} // namespace Engine
