#include "shell/achievements/ExtraCoinAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace QOVA {

ExtraCoinAnimation* ExtraCoinAnimation::Create(Engine::GameObject* parent) {
    auto* object = Engine::GameObject::Create("ExtraCoinAnimation", parent ? &parent->GetTransform() : nullptr);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({360, 90});
    object->AddComponent<Engine::UI::CanvasGroup>();
    auto* label = object->AddComponent<Engine::UI::Label>();
    label->fontSize = 56;
    label->bold = true;
    label->alignment = Engine::TextAlignment::Center;
    label->SetColor({1, 0.86f, 0.25f, 1});
    label->raycastTarget = false;
    auto* flight = object->AddComponent<ExtraCoinAnimation>();
    flight->SetLabel(label);
    return flight;
}

void ExtraCoinAnimation::PlayAnimation(Platform::Vector3 worldStartingPoint, int amount, std::function<void()> onComplete) {
    if (!GetGameObject()->GetComponentInParent<Engine::UI::Canvas>()) {
        Platform::Log::Error("ExtraCoinAnimation has no canvas above it; the flight is skipped.");
        if (onComplete) onComplete();
        return;
    }
    if (_label) _label->SetText("+" + std::to_string(amount));
    Engine::GameObject* object = GetGameObject();
    object->GetTransform().SetPosition(worldStartingPoint);
    const Platform::Vector3 local = object->GetTransform().LocalPosition();
    Engine::ObjectTweens::MoveLocalY(object, local.y + RiseDistance, RiseSeconds)->SetEase(Engine::Ease::OutQuad);
    auto fade = Engine::ObjectTweens::Alpha(object, 0, FadeSeconds);
    fade->SetDelay(RiseSeconds);
    fade->OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

} // namespace QOVA
