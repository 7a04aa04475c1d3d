#pragma once

#include "agency/flow/AgencyTownMap.h"

namespace QOVA {

// The agency's scenes and its scene set: the main scene with its root, the lobby, the date
// confirmation, the venue draw, the salon, the gift shop, and the town map built with the menus.
class AgencyScenes {
public:
    static constexpr const char* MainScene = "DatingAgency";
    static constexpr const char* LobbyScene = "Lobby";
    static constexpr const char* HotseatScene = "Hotseat";
    static constexpr const char* HotseatDateConfirmScene = "HotseatDateConfirm";
    static constexpr const char* DateEnvelopeScene = "DateEnvelopeMiniGame";
    static constexpr const char* SalonScene = "Salon";
    static constexpr const char* GiftShopScene = "GiftShop";
    static constexpr const char* LocationsScene = AgencyTownMap::SceneName;

    static void Register();
};

} // namespace QOVA
