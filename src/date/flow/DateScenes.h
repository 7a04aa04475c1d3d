#pragma once
#include <memory>
#include <string>

#include "date/flow/RestaurantAsset.h"
#include "model/dates/DateVenue.h"

namespace QOVA {

class PlayableSceneData;

// The date's scenes, the fifteen venues' scene sets, street templates and venue assets.
class DateScenes {
public:
    static constexpr const char* DateScene = "DateScene";
    static constexpr const char* TaxiArriveScene = "TaxiArrive";
    static constexpr const char* RestaurantScene = "Restaurant";
    static constexpr const char* RestaurantBackgroundScene = "RestaurantBackground";
    static constexpr const char* TaxiHomeScene = "TaxiHome";
    static constexpr const char* DateFailedScene = "DateFailed";
    static constexpr const char* DateSuccessScene = "DateSuccess";
    static constexpr const char* PostDateAnalysisScene = "PostDateAnalysis";
    // The agency's set, when it is registered; the main menu's otherwise.
    static constexpr const char* AgencySet = "DatingAgencySet";

    static void Register();

    // "DateSet_British" and so on.
    static std::string VenueSetName(Model::DateVenue venue);
    // Every venue's asset, in venue order.
    static const RestaurantAssetList& Restaurants();
    // Where play goes after the analysis: the main menu after a match, the agency otherwise.
    static std::shared_ptr<const PlayableSceneData> AfterDateSet(bool matched);
};

} // namespace QOVA
