#pragma once
#include <memory>
#include <string>

#include "online/BackendSystemBase.h"
#include "online/OnlineManager.h"

namespace QOVA {

// Publishes the player's avatar and fetches friends' avatars back into characters.
class BackendCharacters : public BackendSystemBase {
public:
    using BackendSystemBase::BackendSystemBase;

    void UploadAvatar(const std::shared_ptr<Model::Character>& avatarCharacter, OnlineManager::BoolCallback callback);
    void GetAvatarForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                  OnlineManager::BoolCallback callback);

    // The avatar part of the upload, from the character and its serialized tree.
    static JSONValue CreateAvatarData(const Model::Character& character, const JSONValue& characterData);
    // The personality part; an empty object for a character without a personality.
    static JSONValue CreateOnlinePersonalityData(const JSONValue& characterData);
    // Copies `sourceName` (or `destinationName` when empty) when present and not null.
    static void CopyDataBetweenDictionaries(const JSONValue& source, JSONValue& destination,
                                            const std::string& destinationName, const std::string& sourceName = "");

private:
    // A colour's name from the table's "name" column becomes that row's key.
    static void ReplaceColourNameByKey(JSONValue& personality, const char* member, const char* prefix,
                                       const char* table);
};

} // namespace QOVA
