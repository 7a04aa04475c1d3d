#include "shell/achievements/ExtraCoinAnimation.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/progression/Player.h"
#include "shell/Top.h"
#include "shell/achievements/ExtraPearlAnimation.h"

namespace QOVA {

namespace {
Engine::UI::RectTransform* RectOf(Engine::GameObject* display) {
    return display ? display->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

// The placeholder look: a bold "+N" in the currency's colour. The widget starts inactive so that
// its parts are in place when it wakes.
template <class T> T* BuildFlight(Engine::GameObject* parent, const char* name, Engine::Color colour) {
    auto* object = Engine::GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    object->SetActive(false);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({360, 90});
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto* label = object->AddComponent<Engine::UI::Label>();
    label->fontSize = 56;
    label->bold = true;
    label->alignment = Engine::TextAlignment::Center;
    label->SetColor(colour);
    label->raycastTarget = false;
    auto* flight = object->AddComponent<T>();
    flight->SetParts(group, label);
    object->SetActive(true);
    return flight;
}
} // namespace

Engine::UI::RectTransform* ExtraCoinAnimation::TargetRectTransform() const {
    Top* top = Top::Instance();
    return top ? RectOf(top->CoinsDisplay()) : nullptr;
}

void ExtraCoinAnimation::AwardResource(Model::Player& player, int amount) { player.AddCoins(amount); }

void ExtraCoinAnimation::SetCoinsText(int coins) {
    if (auto* label = _coinText.Get()) label->SetText("+" + std::to_string(coins));
}

ExtraCoinAnimation* ExtraCoinAnimation::Create(Engine::GameObject* parent) {
    return BuildFlight<ExtraCoinAnimation>(parent, "ExtraCoinAnimation", {1, 0.86f, 0.25f, 1});
}

Engine::UI::RectTransform* ExtraPearlAnimation::TargetRectTransform() const {
    Top* top = Top::Instance();
    return top ? RectOf(top->PearlsDisplay()) : nullptr;
}

void ExtraPearlAnimation::AwardResource(Model::Player& player, int amount) { player.AddPearls(amount); }

ExtraPearlAnimation* ExtraPearlAnimation::Create(Engine::GameObject* parent) {
    return BuildFlight<ExtraPearlAnimation>(parent, "ExtraPearlAnimation", {0.85f, 0.9f, 1, 1});
}

} // namespace QOVA
