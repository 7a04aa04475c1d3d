#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/characters/Character.h"
#include "online/OnlineFriendData.h"

namespace QOVA {

// Another player as the online service reports them (also the local player's own friends-list entry).
class OnlinePlayer {
public:
    std::string ID;
    std::string Name;
    // Key of the player's main hostess pin ("#pin01"); empty when unknown.
    std::string BelvyPin;
    // The player's avatar; none until fetched or delivered with the friends list.
    std::shared_ptr<Model::Character> Character;
    bool IsActiveThisWeek = true;
    // Only entries of the friends list have it.
    std::shared_ptr<OnlineFriendData> FriendData;

    bool HasFriendData() const { return FriendData != nullptr; }
};

// The lists the service keeps and refills; callers read them inside their callback.
using OnlinePlayerList = std::vector<std::shared_ptr<OnlinePlayer>>;

} // namespace QOVA
