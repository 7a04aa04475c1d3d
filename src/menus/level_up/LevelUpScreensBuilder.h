#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

class BonusPearlsPopup;
class LevelUpSubSceneRoot;

// The level-up's full-screen pieces as generated placeholder art, on a canvas of their own over the
// street: the message screen with a picture for every visual key, the feature pop-up and the coin
// pop-up of the daily reward.
namespace LevelUpScreensBuilder {
void Build(Engine::GameObject* root, LevelUpSubSceneRoot& levelUp);
// The pearl twin of the coin pop-up, built switched off under a canvas object; it pays pearls when
// its flight lands.
BonusPearlsPopup* BuildPearlsPopup(Engine::GameObject* parent);
} // namespace LevelUpScreensBuilder

} // namespace QOVA
