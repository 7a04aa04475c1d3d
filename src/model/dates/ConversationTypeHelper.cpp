/*
 * Maps a conversation type to an icon name and to a shown name through two separate switches, so a
 * new type needs a case in both. The personality types take their shown name from
 * PersonalityTraitHelper by trait index, the others from a fixed text key. The two lookups differ
 * on Unknown, which has an icon but an empty name, and on values without a case: the icon lookup
 * logs a warning, the name lookup returns empty text silently.
 */
#include "model/dates/ConversationTypeHelper.h"

#include <fmt/format.h>

#include "core/toolbox/Logger.h"
#include "model/characters/PersonalityTraitHelper.h"
#include "model/text/GameText.h"

namespace QOVA::Model {

std::string ConversationTypeHelper::GetIcon(ConversationType type) {
    // There is no default case, so a value without a case falls out of the switch and reaches the
    // warning below. The sprite names can't be built from the enum names: Social uses the
    // introversion icon and Romance the spicyness one.
    switch (type) {
    case ConversationType::Unknown:
        return "IC_Question_Mark";
    case ConversationType::Interests:
        return "IC_Interests";
    case ConversationType::Occupation:
        return "IC_Occupation";
    case ConversationType::Horoscope:
        return "IC_Horoscope";
    case ConversationType::Activity:
        return "IC_Personality_Activity";
    case ConversationType::Controlling:
        return "IC_Personality_Controlled";
    case ConversationType::Social:
        return "IC_Personality_Introversion";
    case ConversationType::Tradition:
        return "IC_Personality_Experimentality";
    case ConversationType::Romance:
        return "IC_Personality_Spicyness";
    case ConversationType::Face:
        return "IC_Facial_Decor";
    case ConversationType::Hairstyle:
        return "IC_Hairstyle";
    case ConversationType::Clothing:
        return "IC_Clothing";
    case ConversationType::Weather:
        return "IC_Weather";
    case ConversationType::JuicySecrets:
        return "IC_Juicy_Secrets";
    }
    Logger::Instance().LogWarning(
        fmt::format("No icon found for conversation type {0}", Platform::EnumInfo<ConversationType>::ToString(type)));
    return {};
}

std::string ConversationTypeHelper::GetDisplayString(ConversationType type) {
    switch (type) {
    case ConversationType::Interests:
        return GameText::GetString("#convname04");
    case ConversationType::Occupation:
        return GameText::GetString("#convname05");
    case ConversationType::Horoscope:
        return GameText::GetString("#convname06");
    case ConversationType::Activity:
    case ConversationType::Controlling:
    case ConversationType::Social:
    case ConversationType::Tradition:
    case ConversationType::Romance:
        // The distance from Activity is the trait index, so Activity itself gives 0.
        // ConversationHistory::GetAllDiscussedTopics does the reverse step, and both break if the
        // five personality types stop being consecutive.
        return PersonalityTraitHelper::GetCategoryDisplayStringByTraitIndex(
            static_cast<int>(type) - static_cast<int>(ConversationType::Activity));
    case ConversationType::Face:
        return GameText::GetString("#convname01");
    case ConversationType::Hairstyle:
        return GameText::GetString("#convname02");
    case ConversationType::Clothing:
        return GameText::GetString("#convname03");
    case ConversationType::Weather:
        return GameText::GetString("#convname14");
    case ConversationType::JuicySecrets:
        return GameText::GetString("#convname15");
    default:
        return {};
    }
}

} // namespace QOVA::Model
