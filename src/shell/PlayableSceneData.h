#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/SceneRef.h"

namespace QOVA {

// A scene set: the scenes loaded together, after those of its parent set. Sets are shared
// records registered by name, so screens refer to the set they change to.
class PlayableSceneData {
public:
    PlayableSceneData(std::string name, std::vector<SceneRef> scenes,
                      std::shared_ptr<const PlayableSceneData> parent = nullptr)
        : _name(std::move(name)), _scenes(std::move(scenes)), _parent(std::move(parent)) {}

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const PlayableSceneData>& Parent() const { return _parent; }
    const std::vector<SceneRef>& Scenes() const { return _scenes; }

    // The parent's scene names first (the topmost ancestor's first), then this set's; repeats stay.
    void AddScenesToList(std::vector<std::string>& names) const;

    // Replaces an earlier set of the same name.
    static std::shared_ptr<const PlayableSceneData> Register(std::shared_ptr<const PlayableSceneData> set);
    // The set registered under the name, or none (logged).
    static std::shared_ptr<const PlayableSceneData> Find(const std::string& name);
    static bool Contains(const std::string& name);

private:
    std::string _name;
    std::vector<SceneRef> _scenes;
    std::shared_ptr<const PlayableSceneData> _parent;
};

} // namespace QOVA
