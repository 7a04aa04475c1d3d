#pragma once
#include <string>

#include "platform/Math.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
} // namespace Engine

namespace QOVA {

class BelvyMessageTitle;
class UICheatButton;
class UIResultLabel;

// The pieces the timing games' screens share beyond the mini-games' common kit: world blocks for
// their sets, the verdict, the hostess's title and a hidden hint button.
class TimingGameLayout {
public:
    // A flat rounded block in the world, sliced to `size` (world units).
    static Engine::SpriteRenderer* Block(Engine::GameObject* parent, const std::string& name,
                                         Platform::Vector3 position, Platform::Vector2 size, Platform::Color colour,
                                         int sortingOrder);
    // The game's 1920x1080 interface canvas, drawn over its world and the restaurant's own.
    static Engine::GameObject* Canvas(Engine::GameObject* parent, const std::string& name);
    // The yellow hint button, hidden until the game offers it.
    static UICheatButton* HintButton(Engine::GameObject* parent, Platform::Vector2 position);
    // The Correct / Wrong verdict, hidden.
    static UIResultLabel* ResultLabel(Engine::GameObject* parent, Platform::Vector2 position,
                                      Platform::Vector2 size = {900, 200});
    // The hostess's title banner, hidden.
    static BelvyMessageTitle* Title(Engine::GameObject* parent, Platform::Vector2 position);
};

} // namespace QOVA
