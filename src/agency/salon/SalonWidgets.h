#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class SceneCharacter;
class UIButton;
class UICharacter;
class UIInputPromptText;

namespace Model {
class Character;
}

// The minutes left until the date; the lateness in the bad colour once the time has run out.
class SalonDateTimerUI : public Engine::Component {
public:
    Engine::UI::Label* timerLabel = nullptr;
    Engine::UI::Label* toDateLabel = nullptr;
    Platform::Color goodColour{1, 1, 1, 1};
    Platform::Color badColour{1, 0, 0, 1};
    void SetTime(int minutesToDate);
};

// "min - max" minutes of a treatment, and the minutes it took once drawn.
class SalonTimeRangeUI : public Engine::Component {
public:
    Engine::UI::Label* minLabel = nullptr;
    Engine::UI::Label* maxLabel = nullptr;
    Engine::UI::Label* middleLabel = nullptr;
    void Setup(int minTime, int maxTime);
    void AnimateToFinalTime(int finalTime, std::function<void()> onAnimationComplete);

private:
    Engine::Routine Animate(int finalTime, std::function<void()> onAnimationComplete);
};

// A row of stars: how much of the client the makeover has changed so far.
class SalonMakeoverRatingUI : public Engine::Component {
public:
    std::vector<Engine::UI::Image*> starImages;
    Engine::SpritePtr activeStar;
    Engine::SpritePtr inactiveStar;
    float animationDuration = 0.3f;
    float popScale = 1.4f;
    void UpdateRating(int rating);
    int CurrentRating() const { return _currentRating; }

private:
    Engine::Routine Pop(Engine::UI::Image* star, float delay);
    int _currentRating = 0;
};

// The big clock that counts a treatment's minutes off the time left.
class SalonTreatmentTimerGameUI : public Engine::Component {
public:
    struct Parts {
        Engine::UI::RectTransform* timerRect = nullptr;
        SalonDateTimerUI* dateClock = nullptr;
        SalonTimeRangeUI* timeRange = nullptr;
        SceneCharacter* client = nullptr;
        Engine::UI::Image* dimmer = nullptr;
        Platform::Vector2 clockTarget{0, 120};
        Platform::Vector2 timeRangeTarget{0, -120};
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    void Play(int treatmentTimeMin, int treatmentTimeMax, std::function<void()> onComplete);
    bool IsPlaying() const { return _playing; }
    // The minutes the last treatment took.
    int LastTreatmentTime() const { return _lastTime; }
    // A whole number from min up to but not including max; min when the range is empty.
    static int DrawTreatmentTime(int min, int max);

protected:
    void OnDisable() override;

private:
    Engine::Routine Run(int min, int max, std::function<void()> onComplete);
    Parts _parts;
    bool _playing = false;
    bool _rangeDone = false;
    int _lastTime = 0;
    Engine::RoutineHandle _routine;
};

// The stylist's speech bubble: advice in the menu (tapped away) and comments in the preview.
class SalonStylistMessageSpeechUI : public Engine::Component {
public:
    struct Parts {
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        SceneCharacter* stylist = nullptr;
        UICharacter* mirror = nullptr;
        Engine::UI::Label* speech = nullptr;
        Engine::UI::Label* prompt = nullptr;
        UIInputPromptText* promptText = nullptr;
        UIButton* tapToContinue = nullptr;
    };
    void SetParts(const Parts& parts);
    void Setup(const std::shared_ptr<Model::Character>& character);
    void Show(const std::string& speechText, bool tapToContinue);
    void TapToContinueClicked();
    bool TapToContinueReady() const { return _ready; }
    const std::string& Text() const { return _text; }
    // Raised when the player taps the message away.
    std::function<void()> onDismissed;

private:
    Engine::Routine Appear(bool tapToContinue);
    Parts _parts;
    bool _ready = false;
    std::string _text;
    Engine::RoutineHandle _routine;
};

// Helpers the salon's screens share.
namespace SalonUi {
void SetShown(Engine::GameObject* object, bool shown);
void SetShown(Engine::Component* component, bool shown);
bool IsShown(const Engine::Component* component);
Engine::UI::RectTransform* RectOf(Engine::Component* component);
// Moves a rectangle over the seconds, eased out.
Engine::Routine Slide(Engine::UI::RectTransform* rect, Platform::Vector2 from, Platform::Vector2 to, float seconds);
Engine::Routine Fade(Engine::UI::Image* image, float from, float to, float seconds);
void Focus(Engine::Component* component);
// Saves the game through the root, when there is one.
void SaveGame();
// Makes the object the event system's selection.
void Select(Engine::GameObject* object);
// The rectangle of an object that has one (it must).
Engine::UI::RectTransform* RectOf(Engine::GameObject* object);

// The agency's own colours.
inline constexpr Platform::Color kPink{0.98f, 0.55f, 0.7f, 1};
inline constexpr Platform::Color kPinkEdge{0.55f, 0.15f, 0.3f, 1};
inline constexpr Platform::Color kGrey{0.85f, 0.85f, 0.88f, 1};
inline constexpr Platform::Color kGreyEdge{0.35f, 0.35f, 0.4f, 1};
inline constexpr Platform::Color kCoin{1, 0.82f, 0.2f, 1};
} // namespace SalonUi

} // namespace QOVA
