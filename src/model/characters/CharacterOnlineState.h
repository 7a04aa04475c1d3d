#pragma once
#include <string>

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// Present only on a character that came from the online service.
class CharacterOnlineState {
public:
    CharacterOnlineState() = default;
    CharacterOnlineState(std::string id, std::string friendName)
        : _id(std::move(id)), _friendName(std::move(friendName)) {}

    // The online player's profile id.
    const std::string& ID() const { return _id; }
    // The friend's display name; empty for an online character who is not a friend.
    const std::string& FriendName() const { return _friendName; }
    // Key of the hostess pin the friend wears as main pin, or empty.
    std::string BelvyPin;

    bool IsFriend() const { return !_friendName.empty(); }
    bool HasBelvyPin() const { return !BelvyPin.empty(); }

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<CharacterOnlineState>& s);

private:
    std::string _id;
    std::string _friendName;
};

} // namespace QOVA::Model
