/*
 * Turns an uploaded avatar payload into changes on an OnlinePlayer's character. Text is
 * size-checked and parsed, then StrictCharacterObject copies the known members into a fresh
 * object, so unknown ones never reach the serializer. That object is first read into a scratch
 * character, which ReceivedCharacterCheck must pass. Only then does the player change: a first
 * avatar takes over the scratch, while an existing character is read into in place. Failures log
 * one line through Drop and return false before the player is touched.
 */
#include "online/OnlineCharacterHelper.h"

#include <memory>

#include "model/characters/Character.h"
#include "model/characters/HoroscopeHelper.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/letters/ReceivedCharacterCheck.h"
#include "online/OnlinePlayer.h"
#include "online/PeerText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeCloner.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA {
using namespace Model;

namespace {

constexpr std::size_t MaxAppearanceEntries = 64;
// Bounds both the row keys of the preferences and the names inside the appearance maps.
constexpr std::size_t MaxKeyLength = 64;

void Drop(const std::string& why) { Platform::Log::Warning("Dropped a friend's avatar: " + why); }

template <typename E>
bool IsMemberName(const JSONValue& value) {
    return value.is_string() && Platform::EnumInfo<E>::Descriptor().Find(value.get<std::string>()) != nullptr;
}

// An empty key is accepted and stands for no choice. Any other key must be short enough before it
// is looked up, and an index of 0 or below counts as not found.
bool IsRowKey(const char* table, const JSONValue& value) {
    if (!value.is_string()) return false;
    const auto& key = value.get_ref<const std::string&>();
    return key.empty() || (key.size() <= MaxKeyLength && GenerationTable::Get(table).RowIndexByKey(key) > 0);
}

// A shorter array passes too; the caller pads it to full length.
bool IsBoolArray(const JSONValue& value, std::size_t maxSize) {
    if (!value.is_array() || value.size() > maxSize) return false;
    for (const auto& item : value)
        if (!item.is_boolean()) return false;
    return true;
}

// A string-to-row map of the appearance; the rows themselves are checked on the built character.
bool IsRowMap(const JSONValue& value) {
    if (!value.is_object() || value.size() > MaxAppearanceEntries) return false;
    for (const auto& [key, row] : value.items())
        if (key.size() > MaxKeyLength || !row.is_number_integer()) return false;
    return true;
}

} // namespace

std::optional<JSONValue> OnlineCharacterHelper::ParsePeerJson(const std::string& text, std::size_t maxBytes) {
    // The size is tested before parsing, so an oversized text costs no parsing work. A text of
    // exactly maxBytes is still accepted.
    if (text.size() > maxBytes) return std::nullopt;
    Platform::DataTree tree;
    if (!Platform::DataTreeJson::Parse(text, tree)) return std::nullopt;
    return tree;
}

// Either pointer may be null, and that part is then left out of the result. The problem texts name
// the member that failed, not the value that was sent, which keeps the sender's text out of them.
std::optional<JSONValue> OnlineCharacterHelper::StrictCharacterObject(const JSONValue* character,
                                                                      const JSONValue* personality,
                                                                      std::string& problem) {
    JSONValue result = JSONValue::object();
    if (character) {
        for (const char* name : {"FirstName", "LastName"}) {
            if (!character->contains(name)) continue;
            const auto& value = (*character)[name];
            // The comma expression sets problem first and then returns an empty optional; the
            // refusals below use the same form.
            if (!value.is_string()) return problem = std::string(name) + " is not a text", std::nullopt;
            // The first letter is enough to tell the two names of this loop apart; the keys
            // written are the underscored ones, unlike the other members, which keep their names.
            result[name[0] == 'F' ? "_firstName" : "_lastName"] = PeerText::Plain(value.get<std::string>());
        }
        const std::pair<const char*, bool (*)(const JSONValue&)> enums[] = {
            {"Gender", IsMemberName<Model::Gender>},
            {"NonBinaryType", IsMemberName<Model::NonBinaryType>},
            {"AttractedTo", IsMemberName<Model::AttractedTo>},
            {"Stereotype", IsMemberName<Model::Stereotype>},
        };
        // These members are optional, but one that is present must name a known member, or the
        // whole payload is refused.
        for (const auto& [name, check] : enums) {
            if (!character->contains(name)) continue;
            if (!check((*character)[name])) return problem = std::string(name) + " names no member", std::nullopt;
            result[name] = (*character)[name];
        }
        // The birthday is not sent; day 1 of the sign's month stands in for it.
        const JSONValue* star = character->contains("Star") ? &(*character)["Star"] : nullptr;
        // Unlike the members above, Star is required whenever a character is sent. This check also
        // has to precede the dereference of the parsed sign below.
        if (!star || !IsMemberName<Horoscope>(*star)) return problem = "Star names no sign", std::nullopt;
        int day = 1, month = 1;
        HoroscopeHelper::GetBirthdayForHoroscope(*Platform::EnumInfo<Horoscope>::Parse(star->get<std::string>()), day,
                                                 month);
        result["BirthdayDay"] = day;
        result["BirthdayMonth"] = month;
        if (character->contains("Appearance")) {
            const auto& appearance = (*character)["Appearance"];
            if (!appearance.is_object()) return problem = "Appearance is not an object", std::nullopt;
            // The appearance is rebuilt member by member for the same reason as the outer object:
            // copying it whole would carry unknown members along.
            JSONValue strict = JSONValue::object();
            for (const char* name : {"BodyScale", "NoseScale", "EarsScale", "EyesScale"}) {
                if (!appearance.contains(name)) continue;
                if (!appearance[name].is_number())
                    return problem = std::string(name) + " is not a number", std::nullopt;
                strict[name] = appearance[name];
            }
            for (const char* name : {"Features", "Clothing"}) {
                if (!appearance.contains(name)) continue;
                if (!IsRowMap(appearance[name]))
                    return problem = std::string(name) + " is not a map of rows", std::nullopt;
                strict[name] = appearance[name];
            }
            if (appearance.contains("BodyType")) {
                if (!IsMemberName<BodyType>(appearance["BodyType"]))
                    return problem = "BodyType names no member", std::nullopt;
                strict["BodyType"] = appearance["BodyType"];
            }
            result["Appearance"] = std::move(strict);
        }
    }
    if (personality) {
        // A personality sent as null is refused here, while a null member inside the personality
        // is merely skipped.
        if (!personality->is_object()) return problem = "the personality is not an object", std::nullopt;
        JSONValue strict = JSONValue::object();
        const std::pair<const char*, const char*> keyed[] = {{"EyeColourPreference", "eye_colour"},
                                                             {"HairColourPreference", "hair_colour"},
                                                             {"Occupation", "occupations"}};
        for (const auto& [name, table] : keyed) {
            if (!personality->contains(name) || (*personality)[name].is_null()) continue;
            if (!IsRowKey(table, (*personality)[name]))
                return problem = std::string(name) + " is not a row of " + table, std::nullopt;
            strict[name] = (*personality)[name];
        }
        if (personality->contains("Hobbies") && !(*personality)["Hobbies"].is_null()) {
            const auto& hobbies = (*personality)["Hobbies"];
            if (!hobbies.is_array() || hobbies.size() > CharacterPersonality::NUMBER_OF_HOBBIES)
                return problem = "Hobbies is not a short list", std::nullopt;
            // Missing entries are filled with empty keys, so the stored list has exactly
            // NUMBER_OF_HOBBIES entries however few were sent. An empty list becomes all empty
            // keys.
            JSONValue list = JSONValue::array();
            for (const auto& hobby : hobbies) {
                if (!IsRowKey("interests", hobby)) return problem = "a hobby is not a row of interests", std::nullopt;
                list.push_back(hobby);
            }
            while (list.size() < CharacterPersonality::NUMBER_OF_HOBBIES) list.push_back("");
            strict["Hobbies"] = std::move(list);
        }
        for (const char* name : {"IsVegetarian", "HoroscopeBelief"}) {
            if (!personality->contains(name) || (*personality)[name].is_null()) continue;
            if (!(*personality)[name].is_boolean()) return problem = std::string(name) + " is not a flag", std::nullopt;
            strict[name] = (*personality)[name];
        }
        if (personality->contains("Traits") && !(*personality)["Traits"].is_null()) {
            if (!IsBoolArray((*personality)["Traits"], CharacterPersonality::NUMBER_OF_TRAITS))
                return problem = "Traits is not a short list of flags", std::nullopt;
            // A copy is padded with false up to NUMBER_OF_TRAITS; the flags sent keep their
            // positions at the front.
            JSONValue traits = (*personality)["Traits"];
            while (traits.size() < CharacterPersonality::NUMBER_OF_TRAITS) traits.push_back(false);
            strict["Traits"] = std::move(traits);
        }
        result["Personality"] = std::move(strict);
    }
    return result;
}

bool OnlineCharacterHelper::UpdateOnlinePlayerWithCharacterText(OnlinePlayer& onlinePlayer,
                                                                const std::string& avatarText) {
    auto parsed = ParsePeerJson(avatarText, MaxPayloadBytes);
    if (!parsed) {
        Drop("the payload is too long or does not read");
        return false;
    }
    return UpdateOnlinePlayerWithCharacterData(onlinePlayer, *parsed);
}

bool OnlineCharacterHelper::UpdateOnlinePlayerWithCharacterData(OnlinePlayer& onlinePlayer,
                                                                const JSONValue& avatarData) {
    if (!avatarData.is_object()) {
        Drop("the payload is not an object");
        return false;
    }
    // The default of -1 sends a missing or unconvertible version into the refusal below.
    // Conversion follows GetInt, so the text "1" counts as version 1.
    const std::int32_t version = JSONData::GetInt(&avatarData, "version", -1);
    if (version < 0) {
        Drop("the payload has no version");
        return false;
    }
    const JSONValue* character = avatarData.contains("character") ? &avatarData["character"] : nullptr;
    // An explicit null is not an object either, so it drops the payload instead of counting as a
    // missing character.
    if (character && !character->is_object()) {
        Drop("the character is not an object");
        return false;
    }
    // A personality alone can only update a character already held. With none there is nothing to
    // apply, and this answers true whatever the version is.
    if (!character && !onlinePlayer.Character) return true;
    // A newer game wrote it; better no avatar than a wrong one.
    if (version > AVATAR_VERSION_NUMBER) {
        // This comes before StrictCharacterObject, because a newer payload may hold members or
        // names that the checks for this version would refuse, and the old avatar would then stay.
        onlinePlayer.Character = nullptr;
        return true;
    }
    const JSONValue* personality = avatarData.contains("personality") ? &avatarData["personality"] : nullptr;
    std::string problem;
    auto strict = StrictCharacterObject(character, personality, problem);
    if (!strict) {
        Drop(problem);
        return false;
    }

    // Read into a scratch copy first, so a payload that fails any check changes nothing.
    const bool hadCharacter = onlinePlayer.Character != nullptr;
    // Starting from a deep copy lets a payload with only a personality be checked together with
    // the rest of the held character.
    std::shared_ptr<Character> scratch = hadCharacter ? Platform::DataTreeCloner::DeepCopy(onlinePlayer.Character)
                                                      : Character::Create(ONLINE_PLAYER_CHARACTER_ID);
    if (!scratch) {
        Drop("the character could not be copied");
        return false;
    }
    // This has to come before the read, and the live character below gets the same two steps in
    // the same order, so that both reads start alike.
    if (personality) scratch->AddPersonalityData();
    auto read = Platform::DataTreeSerializer::Deserialize(*strict, *scratch);
    if (!read) {
        Drop("it does not read (" + read.FormattedMessages() + ")");
        return false;
    }
    // The strict object was checked member by member; this looks at the character built from it,
    // including what the copy already held. An empty text means it passed.
    problem = ReceivedCharacterCheck::FindProblem(*scratch);
    if (!problem.empty()) {
        Drop(problem);
        return false;
    }
    if (!hadCharacter) {
        // Only a character made here gets a voice; an update of a held one does not go through
        // this step.
        CharacterCreator::MakeSpeechVoice(*scratch);
        onlinePlayer.Character = scratch;
        return true;
    }
    // The same reading again on the character the screens already hold.
    if (personality) onlinePlayer.Character->AddPersonalityData();
    // The result is not examined because the same object was just read into a copy without
    // failure. Assigning the scratch instead would leave other holders of the shared character
    // with the old one.
    Platform::DataTreeSerializer::Deserialize(*strict, *onlinePlayer.Character);
    return true;
}

} // namespace QOVA
