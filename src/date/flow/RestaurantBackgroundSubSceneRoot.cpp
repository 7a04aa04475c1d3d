/*
 * Keeps references to the dining room's parts and hands them out as plain pointers, looked up at
 * each call.
 */
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"

#include "date/flow/DiningSetup.h"
#include "date/flow/RestaurantGift.h"
#include "engine/GameObject.h"

namespace QOVA {

void RestaurantBackgroundSubSceneRoot::SetParts(const Parts& parts) {
    _hasBackgroundStaffCharacter = parts.hasBackgroundStaffCharacter;
    // A second call replaces the props instead of adding to them.
    _foregroundObjects.clear();
    for (auto* object : parts.foregroundObjects) _foregroundObjects.emplace_back(object);
    _clientDining = parts.clientDining;
    _candidateDining = parts.candidateDining;
    _gift = parts.gift;
}

std::vector<Engine::GameObject*> RestaurantBackgroundSubSceneRoot::ForegroundObjects() const {
    std::vector<Engine::GameObject*> objects;
    // Props that no longer exist are dropped, so positions may differ from those passed in.
    for (const auto& ref : _foregroundObjects)
        if (auto* object = ref.Get()) objects.push_back(object);
    return objects;
}

} // namespace QOVA
