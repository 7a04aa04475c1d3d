#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "shell/achievements/AchievementDisplay.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class ExtraCoinAnimation;

// The pop-up that slides in for each unlocked achievement (icon, then its coin reward) and each
// completed challenge (then the reminder to claim it), one at a time in arrival order.
class UIAchievementPopup : public Engine::Component, public AchievementDisplay, public ISceneLoadedCallback {
public:
    enum class RequestType { Achievement, Challenge };
    struct Request {
        RequestType type = RequestType::Achievement;
        std::string name;
        std::string description;
        std::string iconName;
        int rewardAmount = 0;
    };
    struct Parts {
        Engine::UI::Label* nameLabel = nullptr;
        Engine::UI::Label* descriptionLabel = nullptr;
        Engine::UI::Image* achievementIcon = nullptr;
        Engine::UI::Image* challengeIcon = nullptr;
        Engine::UI::CanvasGroup* iconGroup = nullptr;
        Engine::UI::CanvasGroup* coinGroup = nullptr;
        Engine::UI::CanvasGroup* descriptionGroup = nullptr;
        Engine::UI::Label* coinLabel = nullptr;
        Engine::GameObject* glow = nullptr;
        Engine::UI::Image* currencyIcon = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    // Tuning, in seconds except the visible Y.
    float visibleY = -24;
    float moveDuration = 0.45f;
    float delayBetweenPopups = 0.3f;
    float iconFadeInTime = 0.3f;
    float iconShowDuration = 2.0f;
    float challengeDescriptionShowDuration = 2.5f;
    float coinShowDuration = 1.5f;
    float glowRotationDuration = 4.0f;
    std::string checkmarkSprite = "IC_Challenge";
    std::string coinSprite = "IC_Coin";
    // Makes the coin reward flight under the given parent; none shows no flight.
    std::function<ExtraCoinAnimation*(Engine::GameObject* parent)> coinRewardFlightTemplate;

    void ShowAchievement(const std::string& name, const std::string& description, const std::string& iconName,
                         int coinAmount) override;
    void ShowChallenge(const std::string& description, std::int32_t pearlAmount) override;
    void Init();
    void Setup(const Request& request);

    bool IsShowing() const { return _routineRunning; }
    std::size_t QueuedCount() const { return _queue.size(); }
    const Request* Current() const { return _routineRunning && !_queue.empty() ? &_queue.front() : nullptr; }
    // Flights started so far (each shows one coin reward).
    int FlightsStarted() const { return _flightsStarted; }

    // Registers with the root and waits switched off.
    void OnSceneLoaded() override;

private:
    void Enqueue(Request request);
    Engine::Routine QueueRoutine();
    void FadeGroup(Engine::UI::CanvasGroup* group, float to, float seconds);

    Parts _parts;
    std::deque<Request> _queue;
    bool _routineRunning = false;
    bool _initialised = false;
    Engine::UI::RectTransform* _rect = nullptr;
    float _hiddenY = 0;
    int _flightsStarted = 0;
};

} // namespace QOVA
