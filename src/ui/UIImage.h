#pragma once
#include <string>

#include "engine/ui/Image.h"

namespace QOVA {

// An image that takes its sprite by name from a sprite atlas.
class UIImage : public Engine::UI::Image {
public:
    const std::string& Atlas() const { return _atlas; }
    void SetAtlas(std::string atlas) { _atlas = std::move(atlas); }

    // The atlas's sprite of that name (none when the atlas has no such sprite); nothing without an atlas.
    void ChangeSprite(const std::string& spriteName);

private:
    std::string _atlas;
};

} // namespace QOVA
