#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/ObjectRef.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageSpeech;
class BelvyMessageTitle;
class SceneCharacter;
class SpotTheWaiterMiniGameButton;
class UIFullscreenButton;
class UIHandPointer;

// Three waiters in the venue's uniform; the player picks the one who served the date. On the
// player's first date a wrong pick is explained and tried again.
class SpotTheWaiterMiniGame : public MiniGameObject<CharacterMiniGameParams> {
public:
    struct CharacterObjects {
        QOVA::SceneCharacter* SceneCharacter = nullptr;
        SpotTheWaiterMiniGameButton* Button = nullptr;
    };
    struct Parts {
        std::array<CharacterObjects, 3> characterObjects;
        Engine::UI::CanvasGroup* mainCanvasGroup = nullptr;
        Engine::UI::RectTransform* animateParentRT = nullptr;
        BelvyMessageSpeech* belvyMessageSpeech = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        UIFullscreenButton* dismissBelvyFullscreenButton = nullptr;
        UIHandPointer* tutorialPointer = nullptr;
    };

    // Called once at the end: true when the real waiter was picked.
    std::function<void(bool)> OnComplete;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void OnSceneLoaded() override;
    void Setup(const CharacterMiniGameParams& params) override;
    void Show(bool animate) override;
    void CharacterChosen(const std::shared_ptr<Model::Character>& person);
    // A made-up waiter in the current date's uniform.
    static std::shared_ptr<Model::Character> CreateFakeWaiter();
    void ShowBelvyPrompt();

    const std::array<std::shared_ptr<Model::Character>, 3>& CharacterArray() const { return _characterArray; }
    const std::shared_ptr<Model::Character>& CorrectCharacter() const { return _correctCharacter; }
    bool InTutorialMode() const { return _inTutorialMode; }
    int CorrectPlace() const;
    bool IsInputOn() const;

    static constexpr float SlideDistance = 1080;
    static constexpr float SlideSeconds = 0.7f;
    static constexpr float EndDelay = 2;
    static constexpr const char* SuccessKey = "#waiter";
    static constexpr std::int32_t FakeWaiterId = -100;

protected:
    void OnCheatApplied() override;

private:
    void StartPlay();
    void Retry();
    void SetInput(bool on);
    void EndGame(bool right);

    Parts _parts;
    std::array<std::shared_ptr<Model::Character>, 3> _characterArray;
    std::shared_ptr<Model::Character> _correctCharacter;
    bool _inTutorialMode = false;
    bool _answered = false;
};

} // namespace QOVA
