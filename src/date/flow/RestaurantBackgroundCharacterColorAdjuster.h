#pragma once
#include <vector>

#include "date/flow/RestaurantAsset.h"
#include "engine/Component.h"
#include "engine/render/Material.h"
#include "shell/ISceneLoadedCallback.h"

namespace QOVA {

class SpriteRendererCollection;

// Shades the restaurant's background diners with the venue's contrast and tint, so they sit back
// in the room behind the couple. All diners share one copy of the material.
class RestaurantBackgroundCharacterColorAdjuster : public Engine::Component, public ISceneLoadedCallback {
public:
    void SetRestaurants(RestaurantAssetList restaurants) { _allRestaurants = std::move(restaurants); }
    void OnSceneLoaded() override;
    const Engine::MaterialPtr& ClonedMaterial() const { return _clonedMaterial; }

private:
    RestaurantAssetList _allRestaurants;
    std::vector<SpriteRendererCollection*> _characterSpriteRendererCollections;
    Engine::MaterialPtr _clonedMaterial;
};

} // namespace QOVA
