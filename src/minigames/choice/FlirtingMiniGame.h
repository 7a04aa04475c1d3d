#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine::UI
namespace QOVA::Model {
class Character;
}

namespace QOVA {

class BelvyMessageMultilineTitle;
class Earpiece;
class FlirtingMiniGame;
class SceneCharacter;
class UIButton;

QOVA_ENUM(FlirtingMiniGameResult, Success = 0, Fail = 1)

// One technique; its icon is its identity during play.
struct FlirtingTechnique {
    std::string ID;
    std::string Icon;
    std::string AnimationName;
    std::string SFXNamePrefix;
    // The placeholder icon: a colour and a short caption.
    Platform::Color IconColour{1, 1, 1, 1};
    std::string Caption;
};

// The designer's values of the flirting game, read from "FlirtingMiniGame" in the tuning folder.
struct FlirtingTuning {
    std::int32_t easyAvailableOptions = 4, mediumAvailableOptions = 5, hardAvailableOptions = 6; // 4..6
    bool keepCorrectButtonStyles = true;
    std::string earpieceAnimation;
    float buttonRevealTime = 0.2f;
    float animationSpeed = 1;
    // Pauses of the played sequence: after the earpiece, before the first reveal, after each
    // character's move, and before the end.
    float earpieceSeconds = 0.5f, beforeRevealSeconds = 0.5f, reactionSeconds = 1, endDelaySeconds = 1;
    std::vector<std::string> correctAnimations{"characterAnim_happy01"};
    std::vector<std::string> inSequenceAnimations{"characterAnim_thinking"};
    std::vector<std::string> wrongAnimations{"characterAnim_irritated01"};
    std::vector<FlirtingTechnique> techniques;
    std::int32_t timesCanCheat = 2;
    std::int32_t cheatCost = 20;

    static FlirtingTuning Load(const std::string& address = "tuning/FlirtingMiniGame.json");
};

// One of the three reels: its technique buttons followed by the default "no choice yet" entry.
class FlirtingOptionsReel : public Engine::Component {
public:
    Engine::Event<UIButton*> onOptionSelected;
    Engine::Event<FlirtingOptionsReel*> onReelOpen;
    Engine::Event<FlirtingOptionsReel*> onReelClosed;

    struct Parts {
        std::vector<UIButton*> optionButtons; // the last one is the default button
        UIButton* reelButton = nullptr;
        Engine::UI::Image* background = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        float spacing = 110;
    };
    void SetParts(const Parts& parts);
    // The icon shown by an option button, and how an icon is drawn.
    using IconPainter = std::function<void(UIButton*, const std::string& icon)>;
    void SetIconPainter(IconPainter painter) { _paintIcon = std::move(painter); }

    void Setup(const std::vector<std::string>& icons);
    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    void OptionSelected(UIButton* button);
    void SetInteractable(bool interactable);
    UIButton* GetButtonWithSprite(const std::string& icon) const;
    void ForceSetSelectedButton(UIButton* button);
    void ForceReset();
    void SetupInnerButtonsInteractable(bool interactable);
    void UpdateVisibleClosedButton();

    UIButton* SelectedButton() const { return _selectedButton; }
    UIButton* DefaultButton() const { return _defaultButton; }
    std::string SelectedSprite() const;
    std::string IconOf(const UIButton* button) const;
    bool IsAnyOptionSelected() const;
    // The buttons in their current order (the default one is left out once a choice is made).
    const std::vector<UIButton*>& OptionButtons() const { return _optionButtons; }
    const std::vector<UIButton*>& AllButtons() const { return _initialButtonOrder; }

private:
    void SetSelectedButtonInternal(UIButton* button);
    void Layout();

    std::vector<UIButton*> _optionButtons;
    std::vector<UIButton*> _initialButtonOrder;
    std::map<const UIButton*, std::string> _icons;
    UIButton* _reelButton = nullptr;
    UIButton* _defaultButton = nullptr;
    UIButton* _selectedButton = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    float _spacing = 110;
    bool _open = false;
    IconPainter _paintIcon;
};

// The client wears an earpiece; the player picks three flirting techniques and their order, and
// each reel's colour tells right place, wrong place or no use at all.
class FlirtingMiniGame : public MiniGameObject<SceneCharactersMiniGameParams> {
public:
    static constexpr int MaxErrors = 3;
    static constexpr const char* TutorialKey = "#tutorial53";
    static constexpr const char* TitleSmallKey = "#belvyflirt01";
    static constexpr const char* TitleKey = "#belvyflirt01a";
    static constexpr const char* SuccessKey = "#flirting";

    enum class Feedback { Correct, InSequence, Wrong };

    std::function<void(FlirtingMiniGameResult)> OnComplete;

    struct Parts {
        Engine::UI::RectTransform* game = nullptr;
        Engine::UI::CanvasGroup* gameCanvasGroup = nullptr;
        Engine::UI::RectTransform* duplicatesHolder = nullptr;
        Engine::UI::RectTransform* buttonsHolder = nullptr;
        Engine::UI::RectTransform* attemptsHolder = nullptr;
        UIButton* submitButton = nullptr;
        UIButton* closeAllReelsButton = nullptr;
        std::array<FlirtingOptionsReel*, 3> reels{};
        std::vector<Engine::UI::Image*> wrongTries;
        BelvyMessageMultilineTitle* belvyMessage = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Makes one ghost of a reel's choice (an image whose first child shows the icon).
    void SetGhostTemplate(std::function<Engine::UI::Image*(Engine::GameObject* parent, const std::string& icon)> f) {
        _ghostOption = std::move(f);
    }
    void SetTuning(const FlirtingTuning& tuning);
    const FlirtingTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const SceneCharactersMiniGameParams& params) override;
    void Show(bool animate) override;
    bool CanCheat() const override;

    std::int32_t Errors() const { return _errors; }
    void SetErrors(std::int32_t value);
    void AddError() { SetErrors(_errors + 1); }
    void RemoveError() { SetErrors(_errors - 1); }
    void ShowReel(FlirtingOptionsReel* reel);
    void CloseAllReels();
    void Submit();
    void OnReelChanged(FlirtingOptionsReel* changedReel, UIButton* button);
    void ResetButtons();
    void CheckSubmitButtonState();

    const std::array<std::string, 3>& CorrectSequence() const { return _correctSequence; }
    const std::vector<std::string>& SelectedSprites() const { return _selectedSprites; }
    const FlirtingTechnique* TechniqueOf(const std::string& icon) const;
    std::string ReelIcon(int position) const;
    FlirtingMiniGameResult CurrentResult() const { return _currentResult; }
    bool IsPlayingSequence() const { return _playing; }
    // The feedback of an icon at a position of the hidden sequence.
    Feedback FeedbackFor(const std::string& icon, int position) const;
    Feedback ReelFeedback(int position) const;
    static Platform::Color FeedbackColour(Feedback feedback);
    // The pool size of a difficulty; any other value plays the easy pool.
    std::int32_t PoolSize(Model::Difficulty difficulty) const;
    // The candidate's reply as the last reveal chose it: animation and sound prefix.
    const std::string& LastCandidateAnimation() const { return _lastCandidateAnimation; }
    const std::string& LastClientAnimation() const { return _lastClientAnimation; }

protected:
    void OnCheatApplied() override;

private:
    void ShowBelvyMessage();
    void UpdateButtonStyle(UIButton* button, int position);
    std::array<std::string, 4> SelectCharactersAnimations(UIButton* button, int position);
    void PlaySFXForFlirtingEmote(SceneCharacter* character, const std::string& prefix);
    void RunSequence();
    void RevealReel(int position, std::function<void()> then);
    void ShowGhosts();
    void EndGame();
    void After(float seconds, std::function<void()> step);

    FlirtingTuning _tuning;
    Parts _parts;
    std::function<Engine::UI::Image*(Engine::GameObject*, const std::string&)> _ghostOption;
    std::vector<std::string> _selectedSprites;
    std::map<std::string, FlirtingTechnique> _techniqueLookup;
    std::map<const FlirtingOptionsReel*, std::string> _reelSpriteCache;
    std::map<const UIButton*, Feedback> _buttonFeedback;
    std::int32_t _errors = 0;
    std::array<std::string, 3> _correctSequence;
    FlirtingMiniGameResult _currentResult = FlirtingMiniGameResult::Fail;
    SceneCharacter* _client = nullptr;
    SceneCharacter* _candidate = nullptr;
    std::int32_t _correctAnimCounter = 0, _inSequenceAnimCounter = 0, _wrongAnimCounter = 0;
    std::vector<Engine::Subscription> _reelSubscriptions;
    bool _playing = false;
    bool _ended = false;
    std::string _lastCandidateAnimation, _lastClientAnimation;
    Platform::Vector2 _gameRest{};
    bool _restKnown = false;
};

} // namespace QOVA
