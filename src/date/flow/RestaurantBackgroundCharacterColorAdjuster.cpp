/*
 * Gives the restaurant's background diners one shared material with the venue's shading. Once the
 * scene has loaded, it gathers the sprite collections of the diners, copies the material of the
 * first sprite found, sets the contrast and tint of the date's venue on the copy and assigns it to
 * every gathered sprite.
 */
#include "date/flow/RestaurantBackgroundCharacterColorAdjuster.h"

#include "characters/BackgroundCharacter.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/SpriteRendererCollection.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/Top.h"

namespace QOVA {

void RestaurantBackgroundCharacterColorAdjuster::OnSceneLoaded() {
    RestaurantSubSceneRoot* restaurant = nullptr;
    Top* top = Top::Instance();
    if (!top || !top->TryGetSubSceneRoot(restaurant, true)) return;
    _characterSpriteRendererCollections.clear();
    Engine::MaterialPtr source;
    bool foundSprite = false;
    for (auto* character : restaurant->GetGameObject()->GetComponentsInChildren<SceneCharacter>(true)) {
        // Only characters that also carry BackgroundCharacter are shaded, which leaves the couple
        // out unless they carry it too.
        if (!character->GetGameObject()->GetComponent<BackgroundCharacter>()) continue;
        auto* collection = character->GetGameObject()->GetComponent<SpriteRendererCollection>();
        if (!collection) {
            Platform::Log::Error("Character " + character->GetGameObject()->Name() +
                                 " has been added to the RestaurantBackgroundCharacterColorAdjuster, but doesn't "
                                 "have a SpriteRendererCollection component which is required.");
            continue;
        }
        _characterSpriteRendererCollections.push_back(collection);
        // The flag is kept apart from `source` because the first sprite may have no material; that
        // still counts as found and leads to the fresh one below.
        if (!foundSprite && !collection->SpriteRenderers().empty()) {
            foundSprite = true;
            source = collection->SpriteRenderers().front()->GetMaterial();
        }
    }
    if (!foundSprite) return;
    // Placeholder sprites carry no material of their own; the diners then share a fresh one.
    _clonedMaterial = source ? source->Copy() : std::make_shared<Engine::Material>("BackgroundCharacter");
    const auto& state = Model::GameState::Current();
    Model::DateVenue venue = state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown;
    const RestaurantAsset* asset = RestaurantAsset::Find(_allRestaurants, venue);
    // Checked before any sprite is touched, so an unknown venue leaves the diners with their own
    // materials.
    if (!asset) {
        Platform::Log::Error("Failed to find restaurant object for RestaurantBackgroundCharacterColorAdjuster");
        return;
    }
    _clonedMaterial->SetFloat("_Contrast", asset->backgroundCharacterContrastAmount);
    _clonedMaterial->SetColor("_ContrastTint", asset->backgroundCharacterContrastTint);
    // Sprites that had different materials all end up with the copy of the first one's.
    for (auto* collection : _characterSpriteRendererCollections)
        for (auto* sprite : collection->SpriteRenderers()) sprite->SetMaterial(_clonedMaterial);
}

} // namespace QOVA
