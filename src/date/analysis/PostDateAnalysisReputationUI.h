#pragma once
#include <utility>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "model/progression/Reputation.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class UINameBadge;

namespace DateAnalysis {
class PostDateAnalysis;
}

// The reputation card: the player's badge with what the date earned coming in one reward at a
// time. Pearls fly to their counter and are paid on landing; the experience fills the badge's bar
// (a new level shows once); the reputation change moves the gauge, and a new tier is explained.
class PostDateAnalysisReputationUI : public Engine::Component {
public:
    static constexpr float BaseDelay = 0.5f, HalfDelay = 0.25f;

    struct Item {
        Engine::UI::RectTransform* rect = nullptr;
        Engine::UI::CanvasGroup* group = nullptr;
        Engine::UI::Label* text = nullptr;
        Platform::Vector2 initialPosition, finalPosition;
    };
    struct Parts {
        UINameBadge* nameBadge = nullptr;
        Engine::UI::CanvasGroup* cardGroup = nullptr;
        Item experience, reputation, pearls;
        std::pair<Platform::Color, Platform::Color> goodGradient{{1, 1, 1, 1}, {0.3f, 0.8f, 0.4f, 1}};
        std::pair<Platform::Color, Platform::Color> badGradient{{1, 1, 1, 1}, {0.85f, 0.25f, 0.25f, 1}};
        Engine::GameObject* canvas = nullptr; // where the pearl flight flies
    };
    void SetParts(const Parts& parts);
    // Whose rewards it credits.
    void SetAnalysis(DateAnalysis::PostDateAnalysis* analysis) { _analysis = analysis; }

    // Records the player's reputation tier now and fills the badge.
    void Setup(int reputation, int promotionPoints, int pearls);
    Engine::Routine Show();

    Model::Reputation TierAtSetup() const { return _tierAtSetup; }
    const Parts& GetParts() const { return _parts; }
    // The reputation change as the card shows it: "+3", "-2", "+0".
    static std::string SignedText(int change);

private:
    Engine::Routine Appear(const Item& item);
    Engine::Routine BounceAway(const Item& item);
    void Place(const Item& item) const;

    Parts _parts;
    DateAnalysis::PostDateAnalysis* _analysis = nullptr;
    int _reputation = 0, _experience = 0, _pearls = 0;
    Model::Reputation _tierAtSetup = Model::Reputation::Poor;
};

} // namespace QOVA
