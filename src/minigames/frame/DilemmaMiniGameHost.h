#pragma once
#include "engine/ObjectRef.h"
#include "minigames/frame/MiniGameCameraProvider.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace QOVA {

// Places a dilemma story's loaded mini-game: beside the restaurant with its own camera stacked
// over the main view, or inside the restaurant's interface. The date's dilemma handlers own one
// and forward their asset set-up and clean-up to it.
class DilemmaMiniGameHost {
public:
    virtual ~DilemmaMiniGameHost() = default;
    static constexpr float WorldOffsetX = 300;

    // Call for each loaded asset, right after it is instantiated under the scene root.
    void SetupLoadedGameObjectAsset(Engine::GameObject* loadedObject);
    // Call when the story handler is released; the game stays remembered, nothing is destroyed.
    void Cleanup();

    MiniGameCameraProvider* CameraProvider() const { return _miniGameCameraProvider.Get(); }
    static void SetupMinigameInCameraStack(Engine::Camera* camera);
    static void RemoveMinigameFromCameraStack(Engine::Camera* camera);

protected:
    // Takes the game component from the loaded root when none is remembered yet.
    virtual void RememberMiniGame(Engine::GameObject* loadedRoot) = 0;

private:
    Engine::ObjectRef<MiniGameCameraProvider> _miniGameCameraProvider;
};

// The host over one game type; the game must sit on the loaded object's root.
template <class T>
class DatingDilemmaMiniGameHost : public DilemmaMiniGameHost {
public:
    T* MiniGame() const { return _miniGame.Get(); }

protected:
    void RememberMiniGame(Engine::GameObject* loadedRoot) override {
        if (!_miniGame) _miniGame = loadedRoot->template GetComponent<T>();
    }

private:
    Engine::ObjectRef<T> _miniGame;
};

} // namespace QOVA
