#pragma once
#include <memory>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/ObjectRef.h"
#include "model/dates/Difficulty.h"
#include "shell/SubSceneRoot.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIFullscreenButton.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

namespace Model {
class Character;
}
class PhotofitMiniGame;

// Plays the look rebuilding on its own: two customers, one of whom the waiter asks about.
class PhotofitMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "PhotofitMiniGameSubScene";
    static constexpr std::int32_t LeftCustomerId = -100, RightCustomerId = -101;
    // Shows the two customers first; a tap hides them and starts the game.
    bool _hideCharactersBeforeGame = true;
    Model::Difficulty _difficulty = Model::Difficulty::Easy;

    struct Parts {
        UICharacter* leftMirror = nullptr;
        UICharacter* rightMirror = nullptr;
        SceneCharacter* leftCustomer = nullptr;
        SceneCharacter* rightCustomer = nullptr;
        SceneCharacter* waiter = nullptr;
        UICharacter* waiterMirror = nullptr;
        DialoguePlayer* dialoguePlayer = nullptr;
        UIFullscreenButton* fullscreenButton = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    PhotofitMiniGame* Game() const { return _game.Get(); }
    const std::shared_ptr<Model::Character>& Waiter() const { return _waiter; }

    // The game's placeholder layout under a 1920x1080 canvas object.
    static PhotofitMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    void StartGame();

    Engine::ObjectRef<PhotofitMiniGame> _game;
    Parts _parts;
    std::shared_ptr<Model::Character> _waiter, _left, _right;
};

} // namespace QOVA
