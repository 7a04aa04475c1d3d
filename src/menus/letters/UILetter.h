#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "engine/render/Sprite.h"
#include "menus/letters/LettersRules.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA::Model {
class LetterInformationBase;
}

namespace QOVA {

class LetterPearlsPopup;
class OnlineManager;
class UIButton;
class UIGiftLetterScreen;
class UILetterPhoto;
class UINameBadge;

// One open letter. The first reading plays the reveal (the text typed out, the grade stamped on)
// and then shows what the letter brought, one thing per click: the reputation change on the
// player's badge, the leaderboard's pearls, the gift. Everything a letter brings is given to the
// player when it is first set up, together with its read flag, so a save made at any moment keeps
// both; the sequences only show it. A letter read again shows at once, giving nothing.
class UILetter : public Engine::Component {
public:
    static constexpr float TypewriterSeconds = 0.025f;
    static constexpr float OpeningSeconds = 0.6f;
    static constexpr float StampSeconds = 0.4f;
    static constexpr int DecorationCount = 6;
    static constexpr const char* TextLoopSound = "messages_text_appearing_loop";
    static constexpr const char* TutorialKey = "#tutorial09";
    static constexpr const char* GiftsStat = "giftsReceivedInLetters";

    struct Parts {
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::UI::RectTransform* paper = nullptr;
        UIButton* fullscreenButton = nullptr;
        UIButton* closeButton = nullptr;
        Engine::UI::Label* letterText = nullptr;
        UIGiftLetterScreen* giftScreen = nullptr;
        std::vector<Engine::GameObject*> decorations;
        Engine::UI::RectTransform* nameBadgeHolder = nullptr;
        UINameBadge* nameBadge = nullptr;
        Engine::UI::CanvasGroup* reputationCanvasGroup = nullptr;
        Engine::UI::Label* reputationAmount = nullptr;
        LetterPearlsPopup* pearlsPopup = nullptr;
        Engine::UI::RectTransform* stampTransform = nullptr;
        Engine::UI::Image* stampImage = nullptr;
        UILetterPhoto* photo = nullptr;
        std::array<Engine::SpritePtr, 11> stamps{};
    };
    void SetParts(const Parts& parts);
    // The service the reputation change is sent to; the root's unless one is given.
    void SetOnlineManager(OnlineManager* online) { _online = online; }

    void Setup(std::shared_ptr<Model::LetterInformationBase> letter);
    void Show(bool animate);
    void Hide();
    void SkipAnimation();
    void OnEnvelopeSlideInAnimationCallback();
    void OnLetterSlideInAnimationCallback();

    // State the screen's checks read.
    const Parts& GetParts() const { return _parts; }
    const std::shared_ptr<Model::LetterInformationBase>& Letter() const { return _letterInformation; }
    int AddedReputation() const { return _addedReputation; }
    int AddedPearls() const { return _addedPearls; }
    bool IsRevealing() const { return _revealing; }
    bool IsDone() const;
    LettersRules::StampGrade Stamp() const { return _stamp; }
    bool ShowsStamp() const;
    int ShownDecoration() const;
    UIButton* CloseButton() const { return _parts.closeButton; }
    UIButton* FullscreenButton() const { return _parts.fullscreenButton; }
    UIGiftLetterScreen* GiftScreen() const { return _parts.giftScreen; }
    UILetterPhoto* Photo() const { return _parts.photo; }
    Engine::UI::Label* LetterText() const { return _parts.letterText; }
    Engine::UI::Label* ReputationAmount() const { return _parts.reputationAmount; }

protected:
    void OnDisable() override;

private:
    void ShowDecoration(int index);
    void SetText(const std::string& text);
    void StartReveal();
    Engine::Routine Opening();
    Engine::Routine Reveal();
    Engine::Routine StampAnimation();
    Engine::Routine StampThenFinish();
    void FinishReveal();
    void ShowNextReward();
    Engine::Routine ReputationSequence();
    void PearlSequence();
    void ShowClose();
    void SetFullscreen(bool on, void (UILetter::*action)());
    void StopTextSound();
    void Focus(UIButton* button);

    Parts _parts;
    OnlineManager* _online = nullptr;
    std::shared_ptr<Model::LetterInformationBase> _letterInformation;
    int _addedReputation = 0;
    int _addedPearls = 0;
    bool _hasGift = false;
    float _previousNormalizedReputation = 0;
    bool _hasShownReputation = false;
    bool _hasShownPearls = false;
    bool _hasShownGift = false;
    bool _revealing = false;
    bool _showsStamp = false;
    bool _pearlsCounterShown = false;
    LettersRules::StampGrade _stamp = LettersRules::StampGrade::U;
    Engine::RoutineHandle _reveal;
    Engine::SoundHandle _textLoop;
    Platform::Vector2 _stampRest{};
    Platform::Vector2 _paperRest{};
};

} // namespace QOVA
