#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/progression/AgencyProgression.h"
#include "online/BackendSystemBase.h"
#include "online/OnlineManager.h"

namespace QOVA {

// The player search, the agency exterior friends compare, and the progress details others see.
class BackendPlayer : public BackendSystemBase {
public:
    static constexpr std::int32_t AGENCY_UPLOAD_VERSION_NUMBER = 1;
    static constexpr std::size_t MaxAgencyBytes = 16 * 1024;
    static constexpr std::size_t MaxAgencyUpgrades = 64;

    using BackendSystemBase::BackendSystemBase;

    void FindPlayerByName(const std::string& name, OnlineManager::FindPlayerCallback callback);
    void UploadAgency(const Model::AgencyProgression& agencyProgression, const std::string& townName,
                      OnlineManager::BoolCallback callback);
    void GetAgencyForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                  OnlineManager::BoolCallback callback);
    void UpdatePlayerDetails(std::int32_t level, std::int32_t prestigeCount, std::int32_t reputationPoints,
                             float xpNormalized, const std::string& belvyPin, OnlineManager::BoolCallback callback);

    // A friend's agency from its text: only the upgrades, each a level with an option and a colour;
    // none (logged) when anything else is in it or a value is out of range.
    static std::optional<Model::AgencyProgression> ReadReceivedAgency(const std::string& text);
    // The float as the decimal it was set from (0.2f is sent as 0.2, not 0.20000000298023224).
    static double ShortestDecimal(float value);
};

} // namespace QOVA
