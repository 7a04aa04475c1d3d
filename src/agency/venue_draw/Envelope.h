#pragma once
#include <functional>
#include <memory>

#include "date/flow/RestaurantAsset.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "model/dates/DateVenue.h"
#include "model/dates/Difficulty.h"
#include "platform/Math.h"

namespace Engine {
class Animation;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class UIButton;

// One envelope of the venue draw. It starts as a closed envelope with its restaurant's flag and
// difficulty shown on it; closing drops the flag into it and folds the flap down, so that all the
// envelopes look alike; opening lifts the flap and the flag rises out of it to fill the card.
class Envelope : public Engine::Component {
public:
    static constexpr const char* OpenClip = "EnvelopeOpen";
    static constexpr const char* CloseClip = "EnvelopeClose";
    static constexpr const char* OpenClipAddress = "agency/envelope_open.json";
    static constexpr const char* CloseClipAddress = "agency/envelope_close.json";
    // How high the flag is lifted before it drops in.
    static constexpr float FlagLift = 90;

    struct Parts {
        UIButton* button = nullptr;
        // The envelope itself (the button's own picture) and its pocket, drawn in front of the flag inside.
        Engine::UI::Graphic* body = nullptr;
        Engine::UI::Image* frontImage = nullptr;
        // Shown while it is open: the inside and the raised flap; the folded-down flap with its seal otherwise.
        Engine::GameObject* insideImage = nullptr;
        Engine::GameObject* flapUp = nullptr;
        Engine::GameObject* closedImage = nullptr;
        Engine::UI::Image* flagImage = nullptr;
        Engine::UI::Label* difficultyText = nullptr;
        Engine::GameObject* visitedWarning = nullptr;
        Engine::UI::CanvasGroup* group = nullptr;
        Engine::Animation* animation = nullptr;
        // The whole time the flag takes to rise and drop in, 0.2 to 2 s.
        float closeEnvelopTime = 0.8f;
    };
    void SetParts(const Parts& parts);
    // Easy green, Medium amber, Hard red; anything else reads as Easy.
    static Platform::Color DifficultyColour(Model::Difficulty difficulty);

    void Setup(std::shared_ptr<const RestaurantAsset> restaurant, Model::Difficulty difficulty, bool visited);
    void SetInteractable(bool interactable);
    void FadeOut();
    // The flag drops in and the flap folds down.
    void CloseEnvelopeAnimation();
    // To the middle, the flap up, the flag out and grown; then onEnvelopeOpened.
    void OpenEnvelopeAnimation();
    void ShowOpenEnvelopeImages(bool show);
    void OnEnvelopeClicked();

    const std::shared_ptr<const RestaurantAsset>& Restaurant() const { return _restaurant; }
    Model::DateVenue DateVenue() const { return _venue; }
    bool Visited() const { return _visited; }
    bool IsClosed() const { return _closed; }
    bool IsAnimating() const { return !_sequence.IsDone(); }
    Engine::UI::RectTransform* Rect() const;
    UIButton* Button() const { return _parts.button; }
    const Parts& GetParts() const { return _parts; }

    std::function<void(Envelope&)> onEnvelopeClicked;
    std::function<void(Envelope&)> onEnvelopeOpened;

private:
    Engine::Routine CloseSequence();
    Engine::Routine OpenSequence();
    float PlayClip(const char* clip);
    void PutFlag(bool inFront);

    Parts _parts;
    std::shared_ptr<const RestaurantAsset> _restaurant;
    Model::DateVenue _venue = Model::DateVenue::Unknown;
    Platform::Vector2 _flagRest{};
    Platform::Vector2 _flagSize{};
    bool _visited = false;
    bool _closed = false;
    bool _interactable = false;
    Engine::RoutineHandle _sequence;
};

} // namespace QOVA
