#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

// The rig's skin colour on its body renderers.
class CharacterSkin : public Engine::Component {
public:
    void SetBodySpriteRenderers(std::vector<Engine::SpriteRenderer*> renderers) {
        _bodySpriteRenderers = std::move(renderers);
    }
    const std::vector<Engine::SpriteRenderer*>& BodySpriteRenderers() const { return _bodySpriteRenderers; }

    // Tints every body renderer, each keeping its own alpha, then raises ChangedColor.
    void ApplyBodyColor(Platform::Color color);

    // Setting it alone changes no renderer.
    Platform::Color Color = Platform::Color::Clear();
    Engine::Event<> ChangedColor;

private:
    std::vector<Engine::SpriteRenderer*> _bodySpriteRenderers;
};

} // namespace QOVA
