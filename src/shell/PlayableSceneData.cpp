/*
 * Keeps the registered scene sets in one map keyed by name, and flattens a set and its ancestors
 * into a list of scene names. The map shares ownership, so a registered set outlives its maker's
 * pointer.
 */
#include "shell/PlayableSceneData.h"

#include <map>

#include "platform/Log.h"

namespace QOVA {
namespace {
// The map is built on first use, so registering works even during static initialisation.
std::map<std::string, std::shared_ptr<const PlayableSceneData>>& Sets() {
    static std::map<std::string, std::shared_ptr<const PlayableSceneData>> sets;
    return sets;
}
} // namespace

void PlayableSceneData::AddScenesToList(std::vector<std::string>& names) const {
    // A parent is fixed when the set is made, so the chain cannot loop.
    if (_parent) _parent->AddScenesToList(names);
    // Names are appended to what the list already holds: a parent with A, B and a child with B, C
    // add A, B, B, C.
    for (const SceneRef& scene : _scenes) names.push_back(scene.SceneName());
}

std::shared_ptr<const PlayableSceneData> PlayableSceneData::Register(std::shared_ptr<const PlayableSceneData> set) {
    if (!set) return nullptr;
    Sets()[set->Name()] = set;
    return set;
}

std::shared_ptr<const PlayableSceneData> PlayableSceneData::Find(const std::string& name) {
    auto it = Sets().find(name);
    if (it != Sets().end()) return it->second;
    Platform::Log::Error("No scene set named " + name + " is registered.");
    return nullptr;
}

bool PlayableSceneData::Contains(const std::string& name) { return Sets().count(name) > 0; }

} // namespace QOVA
