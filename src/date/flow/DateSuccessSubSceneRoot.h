#pragma once
#include <memory>

#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "model/characters/CharacterAppearance.h"
#include "platform/Math.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class Animation;
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace QOVA {

class SceneCharacter;
class UIFullscreenButton;

namespace Model {
class Character;
}

// The success screen: the curtains part on the new couple, stripped to one inner-clothes item,
// kissing and cheering under falling confetti, and the banner drops in. Their own clothes go back
// on, exactly as they were, when the player moves on with a tap (or Submit) once the banner comes.
class DateSuccessSubSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* AmbienceGroup = "congratulations_screen";
    static constexpr const char* TransitionClip = "SuccessTransition";
    static constexpr const char* BannerClip = "SuccessBanner";
    static constexpr float BannerSeconds = 3;
    // The banner sets off this long before the transition ends.
    static constexpr float BannerLead = 2;

    struct Parts {
        SceneCharacter* client = nullptr;
        SceneCharacter* candidate = nullptr;
        Engine::GameObject* banner = nullptr; // the banner title's rectangle
        UIFullscreenButton* fullscreenButton = nullptr;
        Engine::Animation* transitionAnimation = nullptr;
        Engine::Animation* bannerAnimation = nullptr;
        Engine::ParticleSystem* confetti = nullptr;
        float bannerOutOfScreenPositionY = 900;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void CreateTestData() override;
    void Update() override;

    // Moves the date on, once; the full-screen button does this.
    void GoToNextScene();
    void Continue() { GoToNextScene(); }
    // The banner is on its way and a tap is taken.
    bool CanContinue() const;
    UIFullscreenButton* ContinueButton() const { return _fullscreenButton.Get(); }
    Engine::GameObject* Banner() const { return _banner.Get(); }
    Platform::Vector2 BannerPlace() const { return _originalVictoryLabelPosition; }
    bool BannerStarted() const { return _bannerStarted; }
    Engine::ParticleSystem* Confetti() const { return _confetti.Get(); }
    const Engine::SoundHandle& Ambience() const { return _successAmbienceSFX; }

private:
    void StartBanner();

    Engine::ObjectRef<SceneCharacter> _clientCharacter, _candidateCharacter;
    Engine::ObjectRef<Engine::GameObject> _banner;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
    Engine::ObjectRef<Engine::Animation> _transitionAnimation, _bannerAnimation;
    Engine::ObjectRef<Engine::ParticleSystem> _confetti;
    float _bannerOutOfScreenPositionY = 900;
    Engine::SoundHandle _successAmbienceSFX;
    bool _isGoingToNextScene = false;
    std::shared_ptr<Model::Character> _clientModel, _candidateModel;
    Platform::Vector2 _originalVictoryLabelPosition;
    bool _hasSceneBeginBeenCalled = false;
    bool _bannerStarted = false;
};

} // namespace QOVA
