/*
 * Resolves the template address for the date's venue, then either builds a plain street at once or
 * starts a load whose callback instantiates the template. Each of the three outcomes (no address,
 * failed load, loaded template) ends by calling onLoaded, so the caller needs no separate failure
 * path.
 */
#include "date/flow/StreetBackground.h"

#include "date/flow/DateArt.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/assets/Assets.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"

namespace QOVA {

void StreetBackground::Load(const RestaurantAssetList& restaurants, Model::DateVenue venue, const Address& address,
                            Engine::GameObject* parent, const std::string& what,
                            std::function<void(Engine::GameObject*)> onLoaded) {
    const std::string venueName = Platform::EnumInfo<Model::DateVenue>::ToString(venue);
    const RestaurantAsset* asset = RestaurantAsset::Find(restaurants, venue);
    // A venue with no asset, an unset address function and an address that returns nothing all end
    // as an empty string, so one check covers them.
    const std::string where = asset && address ? address(*asset) : std::string();
    if (where.empty()) {
        // The scene set waits for the screen: a plain street keeps the date going.
        Platform::Log::Error("No " + what + " for the date's venue " + venueName + "; using a plain street.");
        onLoaded(DateArt::BuildDefaultStreet(parent));
        return;
    }
    // The callback looks the parent up again instead of keeping a raw pointer; when that gives
    // null, the template is instantiated with no parent transform.
    Engine::ObjectRef<Engine::GameObject> parentRef(parent);
    Engine::Assets::LoadTemplate(where, [parentRef, venueName, where, what, onLoaded = std::move(onLoaded)](
                                            bool success, const Engine::ObjectTemplate& objectTemplate,
                                            const std::string& error) {
        Engine::GameObject* under = parentRef.Get();
        if (!success) {
            Platform::Log::Error("Failed to load the " + what + " " + where + " for venue " + venueName + ": " + error +
                                 "; using a plain street.");
            onLoaded(DateArt::BuildDefaultStreet(under));
            return;
        }
        onLoaded(Engine::GameObject::Instantiate(objectTemplate, under ? &under->GetTransform() : nullptr));
    });
}

} // namespace QOVA
