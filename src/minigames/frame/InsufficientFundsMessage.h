#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "model/progression/ICurrencySpendFeedback.h"

namespace QOVA {

class BelvyMessageTitle;
class TutorialMessageDisplay;

// The hostess's not-enough message for one currency: one at a time, the visible host titles
// put away while it shows and brought back when the player closes it.
class InsufficientFundsMessage : public Model::ICurrencySpendFeedback {
public:
    // `currency` names it in the log ("coins" or "pearls").
    explicit InsufficientFundsMessage(std::string currency) : _currency(std::move(currency)) {}

    // The message's display; none means the root's tutorial display.
    void SetDisplay(TutorialMessageDisplay* display) { _display = display; }

    bool IsInsufficientFundsMessageShowing() const override { return _showing; }
    void SetInsufficientFundsMessageShowing(bool showing) { _showing = showing; }
    void ShowInsufficientFundsMessage() override { ShowInsufficientFundsMessage({}); }
    void ShowInsufficientFundsMessage(std::function<void()> onMessageClosed);
    void PlaySpendSound() override;

    static constexpr const char* CommentKey = "#belvy_not_enough_coins";

    // The coin and the pearl message, installed on both spending controllers.
    static InsufficientFundsMessage& Coins();
    static InsufficientFundsMessage& Pearls();
    static void InstallBoth();

private:
    void Closed(std::vector<Engine::ObjectRef<BelvyMessageTitle>> titles, std::function<void()> onMessageClosed);

    std::string _currency;
    TutorialMessageDisplay* _display = nullptr;
    bool _showing = false;
};

} // namespace QOVA
