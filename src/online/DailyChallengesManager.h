#pragma once
#include <functional>
#include <string>

#include "model/progression/Event.h"
#include "platform/DateTime.h"

namespace QOVA::Model {
struct DailyChallengeData;
}

namespace QOVA {

class ChallengeCompletedDisplay;
class OnlineManager;

// Keeps the current player's daily challenges on the current UTC day, fetching the day's record
// from the online service when the model lacks it, and announces completed challenges.
class DailyChallengesManager {
public:
    using Clock = std::function<Platform::DateTime()>;
    using Action = std::function<void()>;

    // `saveGame` saves the current game; `display` may be null (nothing is announced); the clock
    // is the game clock unless a test gives its own.
    DailyChallengesManager(OnlineManager& online, Action saveGame, ChallengeCompletedDisplay* display,
                           Clock clock = {});

    void Initialise();
    // Ends with onComplete exactly once.
    void FetchDailyChallengesIfNeeded(Action onComplete);
    static std::string GetLocalizedDescription(const Model::DailyChallengeData& data);
    void OnChallengeCompleted(const std::string& challengeKey);

    void SetDisplay(ChallengeCompletedDisplay* display) { _display = display; }

private:
    void Save() const;

    OnlineManager& _online;
    Action _saveGame;
    ChallengeCompletedDisplay* _display;
    Clock _clock;
    Model::Subscription _completedSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace QOVA
