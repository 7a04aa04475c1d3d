#pragma once
#include <functional>
#include <string>

#include "date/flow/RestaurantAsset.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// The street in front of the venue that the two taxi screens stand on.
class StreetBackground {
public:
    using Address = std::function<std::string(const RestaurantAsset&)>;
    // Loads the background template that `address` names for the date's venue under `parent` (local
    // placement kept) and hands it to `onLoaded` on a later frame. Without a venue asset, or when the
    // load fails, the error is logged with the venue's name and a plain street is built instead, so
    // the date goes on; `what` names the background in the log.
    static void Load(const RestaurantAssetList& restaurants, Model::DateVenue venue, const Address& address,
                     Engine::GameObject* parent, const std::string& what,
                     std::function<void(Engine::GameObject*)> onLoaded);
};

} // namespace QOVA
