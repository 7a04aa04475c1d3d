/*
 * The pearl version of the reward flight, supplying the target and the payout that the base class
 * asks for.
 */
#include "shell/achievements/ExtraPearlAnimation.h"

#include "engine/GameObject.h"
#include "model/progression/Player.h"
#include "shell/Top.h"

namespace QOVA {

Engine::UI::RectTransform* ExtraPearlAnimation::TargetRectTransform() const {
    Top* top = Top::Instance();
    // Looked up on every call, so no display pointer is kept here.
    return top ? RectOfDisplay(top->PearlsDisplay()) : nullptr;
}

void ExtraPearlAnimation::AwardResource(Model::Player& player, int amount) { player.AddPearls(amount); }

ExtraPearlAnimation* ExtraPearlAnimation::Create(Engine::GameObject* parent) {
    return BuildFlight<ExtraPearlAnimation>(parent, "ExtraPearlAnimation", {0.85f, 0.9f, 1, 1});
}

} // namespace QOVA
