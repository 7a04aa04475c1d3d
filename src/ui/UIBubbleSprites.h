#pragma once
#include "engine/render/Sprite.h"

namespace QOVA {

// Stand-in art of the bubbles, banners and lights, drawn at run time until authored art exists
// and registered under their names ("UI_SpeechBubble", "UI_SpeechTail", "UI_ThoughtTail",
// "UI_TitleBanner", "UI_GlitzyLight").
class UIBubbleSprites {
public:
    // A white rounded panel with a dark rim, nine-sliced.
    static Engine::SpritePtr SpeechBubble();
    // The speech tail: a triangle pointing down-left, with the rim on its two outer sides.
    static Engine::SpritePtr SpeechTail();
    // The thought tail: three shrinking puffs.
    static Engine::SpritePtr ThoughtTail();
    // A pink rounded banner panel with a gold rim, nine-sliced.
    static Engine::SpritePtr TitleBanner();
    // A round warm light with a bright centre.
    static Engine::SpritePtr GlitzyLight();
};

} // namespace QOVA
