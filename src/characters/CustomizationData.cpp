/*
 * Converts sprite types and sortings to and from text, fills a data asset, and derives a sprite
 * entry from the words in its sprite's name. The name tables serve both directions: an enum's
 * number indexes the table, and parsing turns the matching position back into the enum.
 */
#include "characters/CustomizationData.h"

#include <array>
#include <utility>

namespace QOVA {

namespace {
// Positions must match the numeric values of SpriteType, because both conversions cast between the
// two; reordering one alone would change what the text means.
constexpr std::array<const char*, 5> kTypeNames{"Default", "Skin", "Untinted", "Overlay", "Masked"};
constexpr std::array<const char*, 3> kSortingNames{"Default", "InFront", "Behind"};
} // namespace

// A value past the table comes back as its number: 7 gives "7", which ParseSpriteType does not
// accept.
std::string SpriteTypeName(SpriteType type) {
    auto i = static_cast<std::size_t>(type);
    return i < kTypeNames.size() ? kTypeNames[i] : std::to_string(static_cast<int>(type));
}

std::string SpriteSortingName(SpriteSorting sorting) {
    auto i = static_cast<std::size_t>(sorting);
    return i < kSortingNames.size() ? kSortingNames[i] : std::to_string(static_cast<int>(sorting));
}

// Matches the whole name, case included; on a miss it returns false and leaves type as it was.
bool ParseSpriteType(const std::string& name, SpriteType& type) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (name == kTypeNames[i]) {
            type = static_cast<SpriteType>(i);
            return true;
        }
    return false;
}

bool ParseSpriteSorting(const std::string& name, SpriteSorting& sorting) {
    for (std::size_t i = 0; i < kSortingNames.size(); ++i)
        if (name == kSortingNames[i]) {
            sorting = static_cast<SpriteSorting>(i);
            return true;
        }
    return false;
}

void CustomizationData::SetData(CustomizationTypePtr type, std::vector<CustomizationSprite> sprites,
                                std::vector<CustomizationSprite> second,
                                std::vector<CustomizationOverlayDataPtr> overlayDatas) {
    _customizationType = std::move(type);
    _customizationSprites = std::move(sprites);
    _customizationSecondSprites = std::move(second);
    _overlayDatas = std::move(overlayDatas);
}

// Each word may stand anywhere in the name, in lower case. "shirt_skin_overlay_back" yields
// Overlay, index 1 and default sorting; a null sprite counts as an empty name and yields Default,
// 0, Default.
CustomizationSprite CustomizationData::CreateCustomizationSprite(const Engine::SpritePtr& sprite) {
    std::string name = sprite ? sprite->Name() : std::string();
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    SpriteType type = has("overlay")    ? SpriteType::Overlay
                      : has("skin")     ? SpriteType::Skin
                      : has("masked")   ? SpriteType::Masked
                      : has("untinted") ? SpriteType::Untinted
                                        : SpriteType::Default;
    std::int32_t index = has("back") ? 1 : 0;
    SpriteSorting sorting = has("behind")    ? SpriteSorting::Behind
                            : has("infront") ? SpriteSorting::InFront
                                             : SpriteSorting::Default;
    return CustomizationSprite(sprite, type, index, sorting);
}

} // namespace QOVA
