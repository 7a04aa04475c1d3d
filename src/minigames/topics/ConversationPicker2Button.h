#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "model/progression/ConversationType.h"

namespace Engine {
class Animation;
class GameObject;
namespace UI {
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class ConversationPicker2MiniGame;
class UIButton;
class UICheatButton;
class UIImage;

// One flip button of the flip-button picker: its back and front faces turn in clips whose ends
// report the half and the whole flip; once settled it picks its type, free or for coins.
class ConversationPicker2Button : public Engine::Component {
public:
    static constexpr const char* FlipToBackside = "ButtonFlipToBackside";
    static constexpr const char* FlipToFrontside = "ButtonFlipToFrontside";
    static constexpr float FlipSpeed = 2;

    struct Parts {
        UIButton* button = nullptr;
        Engine::UI::RectTransform* rectTransform = nullptr;
        Engine::UI::RectTransform* backsideRectTransform = nullptr;
        Engine::UI::RectTransform* frontsideRectTransform = nullptr;
        Engine::UI::Label* label = nullptr;
        UIImage* icon = nullptr;
        Engine::Animation* animation = nullptr;
        UICheatButton* cheatButton = nullptr; // paid buttons only
        Engine::GameObject* cost = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    Engine::Event<ConversationPicker2Button*> OnButtonHalfSpun;
    Engine::Event<ConversationPicker2Button*> OnButtonSpun;

    Model::ConversationType ConversationType() const { return _conversationType; }
    bool ButtonHalfSpun() const { return _buttonHalfSpun; }
    int TimesSpun() const { return _timesSpun; }
    void SetTimesSpun(int times) { _timesSpun = times; }
    bool IsPaid() const { return _parts.cheatButton != nullptr; }
    bool Interactable() const;

    void Setup(ConversationPicker2MiniGame* miniGame, bool forceBackSide);
    void SetType(Model::ConversationType type);
    void SetInteractable(bool interactable);
    void FlipToBack(float delay);
    void FlipToFront(float delay);
    // Ends of the flip clips.
    void OnFlipToBacksideComplete();
    void OnFlipToFrontsideComplete();

    // The flip clips of a button whose faces are "Back" and "Front" below it.
    static Engine::AnimationClipPtr BuildFlipClip(const std::string& name, bool toFront, float seconds);

private:
    Engine::Routine FlipRoutine(float delay, std::string clip);

    Parts _parts;
    Model::ConversationType _conversationType = Model::ConversationType::Unknown;
    bool _buttonHalfSpun = false;
    Engine::ObjectRef<ConversationPicker2MiniGame> _miniGame;
    int _timesSpun = 0;
    Engine::Subscription _clipEvents;
};

} // namespace QOVA
