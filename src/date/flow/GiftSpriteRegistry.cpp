/*
 * Finds a gift's sprite by a linear search that needs the exact name, so letter case and spaces
 * count.
 */
#include "date/flow/GiftSpriteRegistry.h"

#include "platform/Log.h"

namespace QOVA {

Engine::SpritePtr GiftSpriteRegistry::GetSprite(const std::string& assetName) const {
    for (const auto& entry : entries)
        if (entry.AssetName == assetName) return entry.Sprite;
    Platform::Log::Warning("GiftSpriteRegistry: Global sprite lookup failed for '" + assetName + "'");
    return nullptr;
}

} // namespace QOVA
