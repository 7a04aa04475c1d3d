/*
 * Uploads the player's avatar and fetches those of other players. For an upload the character is
 * serialised to a tree, from which two small objects are picked, one for identity and looks and
 * one for personality; the rest of the tree is not sent. A fetched avatar arrives as text and is
 * applied to the given OnlinePlayer. Missing input is answered with false at once, without a
 * request.
 */
#include "online/BackendCharacters.h"

#include "model/characters/Character.h"
#include "model/characters/generation/GenerationTable.h"
#include "online/OnlineCharacterHelper.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA {

// Copies one member, renamed when a source name is given: "_firstName" becomes "FirstName". A
// missing or null member is left out instead of being written as null.
void BackendCharacters::CopyDataBetweenDictionaries(const JSONValue& source, JSONValue& destination,
                                                       const std::string& destinationName,
                                                       const std::string& sourceName) {
    const std::string& name = sourceName.empty() ? destinationName : sourceName;
    if (!source.is_object() || !source.contains(name) || source[name].is_null()) return;
    destination[destinationName] = source[name];
}

JSONValue BackendCharacters::CreateAvatarData(const Model::Character& character, const JSONValue& characterData) {
    JSONValue avatar = JSONValue::object();
    CopyDataBetweenDictionaries(characterData, avatar, "FirstName", "_firstName");
    CopyDataBetweenDictionaries(characterData, avatar, "LastName", "_lastName");
    for (const char* name : {"Gender", "NonBinaryType", "AttractedTo", "Stereotype", "Appearance"})
        CopyDataBetweenDictionaries(characterData, avatar, name);
    // The star sign is asked of the character, not read from the tree, and goes out as the name of
    // its enum value.
    avatar["Star"] = Platform::EnumInfo<Model::Horoscope>::NameOf(character.GetHoroscope());
    return avatar;
}

// Swaps a colour's name for its key in the table. A value that already starts with the prefix
// counts as a key and stays, as does a name that no row has. If a row had the key "eye_1" and the
// name "Blue", then "Blue" would become "eye_1".
void BackendCharacters::ReplaceColourNameByKey(JSONValue& personality, const char* member, const char* prefix,
                                                  const char* table) {
    if (!personality.contains(member) || !personality[member].is_string()) return;
    const std::string value = personality[member].get<std::string>();
    if (value.rfind(prefix, 0) == 0) return;
    auto colours = Model::GenerationTable::Get(table);
    const std::int32_t nameColumn = colours.ColumnIndex("name");
    if (nameColumn < 0) return;
    // Row 0 is skipped as the header; column 0 holds the key.
    for (std::int32_t row = 1; row < colours.Length(); ++row) {
        if (colours.Cell(row, nameColumn) == value) {
            personality[member] = colours.Cell(row, 0);
            return;
        }
    }
}

JSONValue BackendCharacters::CreateOnlinePersonalityData(const JSONValue& characterData) {
    JSONValue result = JSONValue::object();
    if (!characterData.is_object() || !characterData.contains("Personality") ||
        !characterData["Personality"].is_object())
        return result;
    // Works on a copy, so the colour changes stay out of the caller's tree. They must come before
    // the loop below, which would otherwise copy the unreplaced names into the result.
    JSONValue personality = characterData["Personality"];
    ReplaceColourNameByKey(personality, "EyeColourPreference", "eye", "eye_colour");
    ReplaceColourNameByKey(personality, "HairColourPreference", "hair", "hair_colour");
    for (const char* name : {"EyeColourPreference", "HairColourPreference", "Hobbies", "Occupation", "IsVegetarian",
                             "HoroscopeBelief", "Traits"})
        CopyDataBetweenDictionaries(personality, result, name);
    return result;
}

void BackendCharacters::UploadAvatar(const std::shared_ptr<Model::Character>& avatarCharacter,
                                        OnlineManager::BoolCallback callback) {
    Platform::DataTree tree;
    // The null test comes first, so the character is dereferenced only when there is one.
    if (!avatarCharacter || !Platform::DataTreeSerializer::Serialize(*avatarCharacter, tree)) {
        LogLine("Character serialization failed.");
        if (callback) callback(false);
        return;
    }
    JSONValue request = JSONValue::object();
    request["version"] = OnlineCharacterHelper::AVATAR_VERSION_NUMBER;
    request["character"] = RequestText(CreateAvatarData(*avatarCharacter, tree));
    request["personality"] = RequestText(CreateOnlinePersonalityData(tree));
    RunEnvelopeCall("UploadAvatar", "upload_avatar", request, "UploadAvatar: Successly sent avatar to server",
                    callback);
}

void BackendCharacters::GetAvatarForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                                    OnlineManager::BoolCallback callback) {
    if (!onlinePlayer) {
        if (callback) callback(false);
        return;
    }
    JSONValue request = JSONValue::object();
    request["playerId"] = onlinePlayer->ID;
    RunScriptCall(
        "GetCharacterForOnlineFriend", "get_avatar", request,
        [onlinePlayer, callback](BackendCustomResponse& response) {
            LogLine("GetCharacterForOnlineFriend: Successly retrieved data from server");
            // An empty payload counts as read: there is nothing to apply, the player stays
            // unchanged and the answer is true.
            const std::string& payload = response.DataAsString();
            // A payload that is dropped leaves the character as it was and answers false.
            const bool read = payload.empty() ||
                              OnlineCharacterHelper::UpdateOnlinePlayerWithCharacterText(*onlinePlayer, payload);
            if (callback) callback(read);
        },
        [callback] {
            if (callback) callback(false);
        });
}

} // namespace QOVA
