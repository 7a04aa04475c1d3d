#pragma once

namespace QOVA {

// The agency's scenes and its scene set: the main scene with its root, the lobby, the date
// confirmation, the venue draw and the stand-ins of the screens still to come.
class AgencyScenes {
public:
    static constexpr const char* MainScene = "DatingAgency";
    static constexpr const char* LobbyScene = "Lobby";
    static constexpr const char* HotseatScene = "Hotseat";
    static constexpr const char* HotseatDateConfirmScene = "HotseatDateConfirm";
    static constexpr const char* DateEnvelopeScene = "DateEnvelopeMiniGame";
    static constexpr const char* SalonScene = "Salon";
    static constexpr const char* GiftShopScene = "GiftShop";
    static constexpr const char* LocationsScene = "Locations";

    static void Register();
};

} // namespace QOVA
