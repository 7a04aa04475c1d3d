/*
 * Animates a change of tier with two labels. The old label is made a copy of the live one, moves
 * off and then fades, while the live label bounces in place. The copy is taken from what the live
 * label shows at the time of the call.
 */
#include "ui/ReputationLabelChanger.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"

namespace QOVA {

void ReputationLabelChanger::Awake() {
    if (oldReputationLabel) oldReputationLabel->GetGameObject()->SetActive(false);
}

void ReputationLabelChanger::AnimateChangeReputation(Model::Reputation oldReputation, Model::Reputation newReputation) {
    if (!reputationLabel || !oldReputationLabel) return;
    Engine::UI::Label* live = reputationLabel.Get();
    Engine::UI::Label* old = oldReputationLabel.Get();
    Engine::GameObject* oldObject = old->GetGameObject();
    // Stops a move or fade left from an earlier change, which would otherwise go on altering the
    // fresh copy.
    Engine::Tweens::Kill(oldObject);
    oldObject->SetActive(true);
    old->SetText(live->Text());
    old->gradient = live->gradient;
    old->outlineColor = live->outlineColor;
    old->outlineWidth = live->outlineWidth;
    Platform::Vector3 position = live->GetTransform().LocalPosition();
    // Starts from the live label each time, so repeated changes do not carry the old label further
    // away.
    old->GetTransform().SetLocalPosition(position);
    // An earlier run ends with the label faded to 0.
    old->SetAlpha(1);
    // With the default of 50, a rise from y 100 ends at 150 and a fall at 50.
    float y = position.y + (oldReputation < newReputation ? oldReputationMoveY : -oldReputationMoveY);
    Engine::ObjectTweens::MoveLocalY(oldObject, y, 0.5f)->SetEase(Engine::Ease::OutSine).OnComplete([oldObject] {
        Engine::ObjectTweens::Alpha(oldObject, 0, 0.5f);
    });

    Engine::GameObject* liveObject = live->GetGameObject();
    // The bounce returns to the scale it started from, so that has to be 1.
    live->GetTransform().SetLocalScale({1, 1, 1});
    float s = newReputationBounceScale;
    Engine::ObjectTweens::Scale(liveObject, {s, s, s}, 0.25f)
        ->SetEase(Engine::Ease::OutSine)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

} // namespace QOVA
