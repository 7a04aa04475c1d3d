/*
 * Binds the shared reward flight to coins: it aims the flight at the root's coin display and adds
 * coins to the player when the base class pays out.
 */
#include "shell/achievements/ExtraCoinAnimation.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/progression/Player.h"
#include "shell/Top.h"

namespace QOVA {

Engine::UI::RectTransform* ExtraCoinAnimation::TargetRectTransform() const {
    Top* top = Top::Instance();
    // Null without a root or a display, and the flight then ends at its default position.
    return top ? RectOfDisplay(top->CoinsDisplay()) : nullptr;
}

void ExtraCoinAnimation::AwardResource(Model::Player& player, int amount) { player.AddCoins(amount); }

void ExtraCoinAnimation::SetCoinsText(int coins) {
    if (auto* label = _coinText.Get()) label->SetText("+" + std::to_string(coins));
}

ExtraCoinAnimation* ExtraCoinAnimation::Create(Engine::GameObject* parent) {
    return BuildFlight<ExtraCoinAnimation>(parent, "ExtraCoinAnimation", {1, 0.86f, 0.25f, 1});
}

} // namespace QOVA
