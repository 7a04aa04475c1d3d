#pragma once
#include <functional>
#include <memory>

#include "date/flow/RestaurantAsset.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "model/dates/DateVenue.h"
#include "model/dates/Difficulty.h"
#include "platform/Math.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class UIButton;

// One sealed envelope of the venue draw: open it shows its restaurant's flag and difficulty; closed
// all envelopes look alike.
class Envelope : public Engine::Component {
public:
    struct Parts {
        UIButton* button = nullptr;
        Engine::UI::Image* flagImage = nullptr;
        Engine::UI::Image* closedImage = nullptr;
        Engine::UI::Label* difficultyText = nullptr;
        Engine::GameObject* visitedWarning = nullptr;
        Engine::UI::CanvasGroup* group = nullptr;
    };
    void SetParts(const Parts& parts);
    // Easy green, Medium amber, Hard red; anything else reads as Easy.
    static Platform::Color DifficultyColour(Model::Difficulty difficulty);

    void Setup(std::shared_ptr<const RestaurantAsset> restaurant, Model::Difficulty difficulty, bool visited);
    void SetInteractable(bool interactable);
    void FadeOut();
    void CloseEnvelope();
    void OpenEnvelope();
    void OnEnvelopeClicked();

    const std::shared_ptr<const RestaurantAsset>& Restaurant() const { return _restaurant; }
    Model::DateVenue DateVenue() const { return _venue; }
    bool Visited() const { return _visited; }
    bool IsClosed() const { return _closed; }
    Engine::UI::RectTransform* Rect() const;
    UIButton* Button() const { return _parts.button; }
    const Parts& GetParts() const { return _parts; }

    std::function<void(Envelope&)> onEnvelopeClicked;

private:
    Parts _parts;
    std::shared_ptr<const RestaurantAsset> _restaurant;
    Model::DateVenue _venue = Model::DateVenue::Unknown;
    bool _visited = false;
    bool _closed = false;
    bool _interactable = false;
};

} // namespace QOVA
