#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "platform/DateTime.h"
#include "platform/Event.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

// The main menu's challenges button: one mark per challenge of the day (a tick when claimed, a
// pulsing "!" when ready to claim, an empty box otherwise) and the time left until the next UTC day.
class UIDailyChallengesButton : public Engine::Component {
public:
    using Clock = std::function<Platform::DateTime()>;
    static constexpr float PulseScale = 1.25f;
    static constexpr float PulseSeconds = 0.4f;

    struct Parts {
        std::vector<Engine::UI::Image*> checkmarks;
        Engine::GameObject* checkboxesContainer = nullptr;
        Engine::UI::Label* countdownLabel = nullptr;
        Engine::SpritePtr checkmark;
        Engine::SpritePtr exclamation;
        Engine::GameObject* noDataIndicator = nullptr;
    };
    void SetParts(const Parts& parts);
    // The game clock unless a test gives its own.
    void SetClock(Clock clock) { _clock = std::move(clock); }

    void Refresh();
    // One second of the countdown: a new UTC day asks for the day's challenges, then the label.
    void Tick();

    const Parts& GetParts() const { return _parts; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Countdown();
    void StopMarks();
    Platform::DateTime Now() const;

    Parts _parts;
    Clock _clock;
    Platform::DateTime _lastSeenDate;
    Engine::RoutineHandle _countdown;
    std::vector<Platform::Subscription> _subscriptions;
};

} // namespace QOVA
