#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {

enum class CapShape { Circle, RoundedKey, WideKey, Pill };

// Interface art drawn at run time until authored art exists: rounded panels that nine-slice,
// and prompt caps (a pad button or a keyboard key with its caption on it) readable at small sizes.
class ShapeSprites {
public:
    // A white rounded rectangle with a darker rim, nine-sliced at its corners; tinted by its user.
    static SpritePtr RoundedPanel(const std::string& name, int radius, int rim,
                                  Platform::Color fill = Platform::Color::White(),
                                  Platform::Color rimColor = {0.75f, 0.75f, 0.78f, 1});
    // A cap of `shape` filled with `fill`, the caption centred on it in `textColor`.
    static SpritePtr Cap(const std::string& name, const std::string& caption, CapShape shape, Platform::Color fill,
                         Platform::Color textColor);
    // The pack's picture of `name` (in `atlas`, or in any atlas when it is empty). A picture the
    // pack lacks is stood in for by a captioned disc, registered under the name, marked as a
    // placeholder and logged once, so the game still tells its icons apart.
    static SpritePtr Icon(const std::string& atlas, const std::string& name, const std::string& caption,
                          Platform::Color fill, Platform::Color textColor = Platform::Color::White());
};

} // namespace Engine
