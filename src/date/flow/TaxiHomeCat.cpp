/*
 * Moves the cat between catchable and gone: a catch shrinks it away and announces it through
 * OnCatClicked, while a jump just ends the chance. Both paths clear the same flag first, so
 * whichever comes first wins until Reset.
 */
#include "date/flow/TaxiHomeCat.h"

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "model/progression/DailyChallengeData.h"
#include "model/state/GameState.h"

namespace QOVA {

void TaxiHomeCat::Reset() {
    _catchable = true;
    Engine::Tweens::Kill(GetGameObject());
    GetTransform().SetLocalScale({1, 1, 1});
}

void TaxiHomeCat::TriggerJumpAnimation() {
    if (!_catchable) return;
    // Cleared before the visibility test, so the chance ends even when there is no cat on the
    // street to animate.
    _catchable = false;
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // A hop up and back onto the wall, out of reach.
    Engine::GameObject* go = GetGameObject();
    const float y = GetTransform().LocalPosition().y;
    auto up = Engine::ObjectTweens::MoveLocalY(go, y + 60, 0.2f);
    up->SetEase(Engine::Ease::OutCubic);
    auto down = Engine::ObjectTweens::MoveLocalY(go, y, 0.2f);
    down->SetEase(Engine::Ease::InCubic);
    auto hop = Engine::Tweens::Sequence();
    hop->Append(up).Append(down);
    Engine::ObjectTweens::Own(hop, go);
}

void TaxiHomeCat::SetCatActive(bool active) { GetGameObject()->SetActive(active); }

void TaxiHomeCat::HandleTriggerRegina() {
    if (GetGameObject()->ActiveInHierarchy()) TriggerCatClick();
}

void TaxiHomeCat::TriggerCatClick() {
    if (!_catchable) return;
    // The cat stays visible for the half second of shrinking; clearing the flag first keeps a
    // second tap in that time from reporting and paying twice.
    _catchable = false;
    Engine::GameObject* go = GetGameObject();
    Engine::ObjectRef<Engine::GameObject> ref(go);
    Engine::ObjectTweens::Scale(go, {0, 0, 1}, ShrinkSeconds)
        ->SetEase(Engine::Ease::OutCubic)
        .OnComplete([ref] {
            if (auto* cat = ref.Get()) cat->SetActive(false);
        });
    if (const auto& state = Model::GameState::Current())
        state->Player.DailyChallenges.ReportEvent(Model::ChallengeEventType::ReginaCaught, 0);
    OnCatClicked.Invoke();
}

} // namespace QOVA
