#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Event.h"

namespace QOVA {
namespace Model {
class GameState;
class Player;
} // namespace Model

class SparkleEffect;

// A counter that follows the current game's player and counts its shown number to each new amount.
// The coin and pearl counters differ only in the amount they read and the event they follow.
class UICurrencyDisplay : public Engine::Component {
public:
    Engine::UI::Label* text = nullptr;
    Engine::UI::Image* image = nullptr;
    float tweenDuration = 0.5f;
    Engine::Ease tweenEase = Engine::Ease::OutQuad;
    SparkleEffect* sparkleEffect = nullptr;

    // Follows the current game state and every state made current later.
    void Setup();
    void OnGameStateChanged(const std::shared_ptr<Model::GameState>& gameState);
    // Counts from the amount shown now to the new amount.
    void OnAmountChanged(int newAmount);

    float DisplayedAmount() const { return _displayed; }
    bool IsCounting() const { return _tweenId != -1; }
    Engine::UI::RectTransform* RectTransform() const { return GetComponent<Engine::UI::RectTransform>(); }

protected:
    virtual int AmountOf(const Model::Player& player) const = 0;
    virtual Platform::Event<int>& ChangeEventOf(Model::Player& player) const = 0;
    // Names the change handler in the log line of a change arriving after destruction.
    virtual const char* ChangeOperationName() const = 0;
    void OnDestroy() override;
    void StopCount();

private:
    void Show(float amount);

    std::shared_ptr<Model::GameState> _state; // keeps the followed player alive
    Model::Player* _player = nullptr;
    float _displayed = 0;
    int _tweenId = -1;
    bool _isDestroyed = false;
    Platform::Subscription _playerSubscription;
    Platform::Subscription _stateSubscription;
};

} // namespace QOVA
