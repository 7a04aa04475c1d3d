#pragma once
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

// One look of a building section: the objects switched on and off together, and the renderers
// that take the section's colour while this look shows.
struct AgencyExteriorUpgradeData {
    std::vector<Engine::ObjectRef<Engine::GameObject>> _gameObjects;
    std::vector<Engine::ObjectRef<Engine::SpriteRenderer>> _tintables;

    AgencyExteriorUpgradeData() = default;
    explicit AgencyExteriorUpgradeData(std::vector<Engine::ObjectRef<Engine::GameObject>> gameObjects)
        : _gameObjects(std::move(gameObjects)) {}

    const std::vector<Engine::ObjectRef<Engine::GameObject>>& GameObjects() const { return _gameObjects; }
    const std::vector<Engine::ObjectRef<Engine::SpriteRenderer>>& Tintables() const { return _tintables; }
    bool HasTintables() const { return !_tintables.empty(); }
};

// Renderers of earlier sections that are hidden once the building reaches a level.
struct UpgradeHidingRule {
    int _level = 0;
    std::vector<Engine::ObjectRef<Engine::SpriteRenderer>> _hidden;

    int Level() const { return _level; }
    const std::vector<Engine::ObjectRef<Engine::SpriteRenderer>>& Hidden() const { return _hidden; }
};

} // namespace QOVA
