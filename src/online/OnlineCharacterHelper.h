#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "online/JSONData.h"

namespace QOVA {

class OnlinePlayer;

// Rebuilds a friend's character from the avatar payload another device uploaded. The payload is
// not trusted: only the avatar's own members are read, names are capped plain text, enumeration
// names and every appearance and preference key must exist here, and on any failure the player's
// character stays exactly as it was.
class OnlineCharacterHelper {
public:
    static constexpr std::int32_t AVATAR_VERSION_NUMBER = 1;
    static constexpr std::int32_t ONLINE_PLAYER_CHARACTER_ID = -50000;
    // Avatar payloads are a few kilobytes; anything far larger is not one.
    static constexpr std::size_t MaxPayloadBytes = 64 * 1024;

    // False (with a log line) when the payload was dropped; true when it was applied, cleared the
    // character (a newer version) or had nothing to apply.
    static bool UpdateOnlinePlayerWithCharacterData(OnlinePlayer& onlinePlayer, const JSONValue& avatarData);
    // The same from the payload's text; a text that is too long or does not parse is dropped.
    static bool UpdateOnlinePlayerWithCharacterText(OnlinePlayer& onlinePlayer, const std::string& avatarText);

    // Parses text another device sent, refusing it when longer than `maxBytes`.
    static std::optional<JSONValue> ParsePeerJson(const std::string& text, std::size_t maxBytes);

private:
    // The character object the serializer reads, built from the payload's listed members only;
    // none with `problem` set when something is not acceptable.
    static std::optional<JSONValue> StrictCharacterObject(const JSONValue* character, const JSONValue* personality,
                                                          std::string& problem);
};

} // namespace QOVA
