#pragma once

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace QOVA {

class PlayerCreationSceneRoot;
class PlayerCreationScreenCharacterPersonalize;
class UIButton;

// Builds the avatar editor page under the creation panel, with its categories, tabs, option page,
// proportions and its own continue, back and finish buttons. `rigs` holds the scene's characters.
PlayerCreationScreenCharacterPersonalize* BuildAvatarEditor(Engine::GameObject* panel, UIButton* sharedContinue,
                                                            Engine::Transform* rigs, PlayerCreationSceneRoot* root);

} // namespace QOVA
