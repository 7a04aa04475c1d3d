#pragma once
#include <functional>
#include <memory>

namespace QOVA {

class OnlineManager;

// Brings the date letters friends wrote about the player's avatar, and a due leaderboard
// letter, into the current game's letters. It does not save; the next save writes them.
class OnlineLettersManager {
public:
    using Action = std::function<void()>;

    explicit OnlineLettersManager(OnlineManager& online) : _online(online) {}

    // Ends with onComplete exactly once; a request while a fetch runs answers at once.
    void FetchOnlineLettersIfNeeded(Action onComplete);
    bool IsFetching() const { return _isFetching; }

private:
    OnlineManager& _online;
    bool _isFetching = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace QOVA
