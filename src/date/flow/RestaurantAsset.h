#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/dates/DateVenue.h"
#include "platform/Math.h"

namespace QOVA {

class PlayableSceneData;

// One venue's design data: its row in "restaurants", flag, scene set, the street backgrounds of
// the two taxi scenes (template addresses), its dishes' atlas and the shading of its diners.
struct RestaurantAsset {
    static constexpr const char* TableName = "restaurants";
    static constexpr const char* NationalityColumn = "nationality";

    std::string name;
    std::string key;
    std::string flag;
    std::shared_ptr<const PlayableSceneData> venueScene;
    std::string taxiArriveBackgroundObject;
    std::string taxiHomeBackgroundObject;
    std::string foodAtlas;
    float backgroundCharacterContrastAmount = 1;
    Platform::Color backgroundCharacterContrastTint{1, 1, 1, 1};

    // The venue of its row; Unknown when the tables are not loaded or the key has no row.
    Model::DateVenue GetNationality() const;

    // The first (or, with `last`, the last) asset of the list whose nationality is the venue.
    static const RestaurantAsset* Find(const std::vector<std::shared_ptr<const RestaurantAsset>>& list,
                                       Model::DateVenue venue, bool last = false);
};

using RestaurantAssetList = std::vector<std::shared_ptr<const RestaurantAsset>>;

} // namespace QOVA
