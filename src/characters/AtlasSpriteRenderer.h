#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

// Swaps its object's scene sprite for one of an atlas by name; meant to be driven by animation
// events and controls set up in content. Needs a sprite renderer on the same object.
class AtlasSpriteRenderer : public Engine::Component {
public:
    // The sprite atlas, by its content address ("BioIcons"); none when empty.
    std::string atlas;

    // Shows the atlas's sprite of that name; a missing atlas or sprite is logged and the current
    // sprite kept.
    void ChangeSprite(const std::string& spriteName);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace QOVA
