/*
 * Runs a flying cherub from its crossing of the screen to the arrow it shoots at one of two
 * characters. Setup starts the effects, and a catch stops the flight, moves the cherub to the
 * centre and raises OnAtCanFirePosition. The shot does not follow by itself: a caller has to use
 * AimAndFire or FireAtCharacter. From there the arrow and the cherub go separate ways, the arrow
 * reporting its hit to the mini game while the cherub shrinks, twinkles and switches itself off.
 * Delayed callbacks hold an ObjectRef and test it, since the objects may be gone by then.
 */
#include "minigames/prizes/FlyingCherub.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "characters/CharacterCustomizer.h"
#include "characters/CustomizationManager.h"
#include "characters/CustomizationSlot.h"
#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

// Only stores values for later. The move time is the arrow's time in the air; the cherub's own
// crossing takes its duration from StartMovementAnimation.
void FlyingCherub::SetFlight(Platform::Vector2 centerPosition, float arrowHeight, float moveTime) {
    _centerPosition = centerPosition;
    _characterArrowHeight = arrowHeight;
    _moveTime = moveTime;
}

// Accepts a null mini game: both characters are then null too, and a shot goes to the fixed points
// in ShootAtCharacter. The facing is set after the base Setup, and only a direction of -1 turns
// the cherub left.
void FlyingCherub::Setup(float xMoveDuration, float yMoveDuration, FlyingItemMiniGame* miniGame) {
    _clientCharacter = miniGame ? miniGame->ClientCharacter() : nullptr;
    _candidateCharacter = miniGame ? miniGame->CandidateCharacter() : nullptr;
    FlyingItem::Setup(xMoveDuration, yMoveDuration, miniGame);
    SetFacing(_direction != -1 ? false : true);
    if (auto* trail = _parts.heartsTrail) {
        trail->Clear();
        trail->Play();
    }
    if (Engine::GameObject* hearts = _parts.hearts) {
        // The turn below loops forever, so an earlier one has to be ended first. Otherwise a
        // second Setup would leave two turns running on the same hearts.
        Engine::Tweens::Kill(hearts);
        Engine::ObjectTweens::RotateZBy(hearts, 360, HeartsTurnSeconds)
            ->SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
    }
}

// The unflipped sprite looks right. The flag is stored even when there is no sprite to flip.
void FlyingCherub::SetFacing(bool faceLeft) {
    _isFacingLeft = faceLeft;
    if (auto* sprite = _spriteRenderer.Get()) sprite->flipX = faceLeft;
}

// The last parameter, the vertical duration, has no name because this flight uses only the
// horizontal one.
void FlyingCherub::StartMovementAnimation(Platform::Vector3 startPosition, Platform::Vector3 endPosition,
                                          float xMoveDuration, float) {
    FlyAcross(startPosition, endPosition, xMoveDuration);
}

void FlyingCherub::OnCaughtInternal() {
    Platform::Log::Message("Cherub caught!");
    const auto& state = Model::GameState::Current();
    if (state) {
        state->Player.Stats.UpdateStat(Model::StatStrings::cherubsCaught);
        // There may be no date in progress; the catch still counts in the player's statistics.
        if (state->Date) state->Date->NotifyCaughtItem(false, state->Player);
    }
    Engine::GameObject* object = GetGameObject();
    // Turns the cherub towards the centre it is about to fly to: with the centre at x = 0, one
    // caught at x = 3 faces left and one at x = -3 faces right.
    SetFacing(object->GetTransform().LocalPosition().x > _centerPosition.x);
    // Ends the crossing before the move to the centre starts, as two tweens would otherwise both
    // set the position.
    Engine::Tweens::Kill(object);
    if (Engine::GameObject* hearts = _parts.hearts)
        Engine::ObjectTweens::RotateZBy(hearts, 360, HeartsTurnSeconds)
            ->SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
    Platform::Vector3 local = object->GetTransform().LocalPosition();
    Engine::ObjectRef<FlyingCherub> self(this);
    Engine::ObjectTweens::MoveLocal(object, {_centerPosition.x, _centerPosition.y, local.z}, MoveToCentreSeconds)
        ->OnComplete([self] {
            if (!self) return;
            self->OnAtCanFirePosition.Invoke();
            if (auto* trail = self->_parts.heartsTrail) trail->Stop(true);
        });
}

// The client counts as the left side and the candidate as the right, which agrees with the
// fallback points of -6 and 6 in ShootAtCharacter.
void FlyingCherub::AimAtCharacter(bool aimAtClient) {
    SetFacing(aimAtClient);
    SetTrigger(aimAtClient ? AIM_LEFT_TRIGGER : AIM_RIGHT_TRIGGER);
}

// The aiming pose starts at once and the arrow leaves after the delay in seconds. FireAtCharacter
// can also be called directly, which skips the pose.
Engine::Routine FlyingCherub::AimAndFire(bool shootAtClient, float delay) {
    AimAtCharacter(shootAtClient);
    co_await Engine::Wait::Seconds(delay);
    FireAtCharacter(shootAtClient);
}

void FlyingCherub::FireAtCharacter(bool shootAtClient) {
    if (Engine::GameObject* hearts = _parts.hearts) hearts->SetActive(false);
    ShootAtCharacter(shootAtClient);
}

// Gives a world position: the head slot if the whole chain to it exists, else the character's own
// position, and the origin for null.
Platform::Vector3 FlyingCherub::TargetPoint(SceneCharacter* character) {
    if (!character) return {};
    if (auto* customizer = character->GetCharacterCustomizer())
        if (auto* manager = customizer->GetCustomizationManager())
            if (auto* head = manager->FindSlotByTypeName("Head")) return head->GetTransform().Position();
    return character->GetTransform().Position();
}

void FlyingCherub::ShootAtCharacter(bool shootAtClient) {
    SceneCharacter* target = shootAtClient ? _clientCharacter.Get() : _candidateCharacter.Get();
    Platform::Vector3 point = target ? TargetPoint(target) : Platform::Vector3{shootAtClient ? -6.0f : 6.0f, 1.5f, 0};
    Engine::ObjectRef<FlyingCherub> self(this);
    // The hit is reported when the arrow lands, not when it is shot, and only if the cherub and
    // its mini game still exist at that moment.
    ShootArrowTo(point, _characterArrowHeight, _splineCurve, [self, shootAtClient] {
        if (!self) return;
        if (FlyingItemMiniGame* game = self->MiniGame()) {
            if (shootAtClient)
                game->CherubHitClient();
            else
                game->CherubHitCandidate();
        }
    });
    if (auto* burst = _parts.heartBurst) burst->Play();
    // The cherub starts to vanish 0.3 seconds after the shot, whether or not the arrow has landed.
    // The call is tied to this object, so killing the object's tweens cancels it as well.
    Engine::Tweens::DelayedCall(0.3f, [self] {
        if (self) self->ScaleDownAndTwinkle();
    })->SetTarget(GetGameObject());
}

void FlyingCherub::ShootArrowTo(Platform::Vector3 target, float height, Engine::Ease curve,
                                std::function<void()> onComplete) {
    Engine::Transform& own = GetGameObject()->GetTransform();
    Engine::Transform* parent = own.Parent();
    const Platform::Vector3 p = own.LocalPosition();
    // The path is flown in the parent's local space, so the world target is converted to match p.
    // Without a parent the two spaces are the same.
    const Platform::Vector3 localTarget = parent ? parent->InverseTransformPoint(target) : target;
    const bool left = localTarget.x < p.x;
    SetFacing(left);
    SetTrigger(left ? SHOOT_LEFT_TRIGGER : SHOOT_RIGHT_TRIGGER);
    // With no arrow to show, the callback runs at once, so the hit still counts and the game does
    // not wait for it.
    if (!_parts.arrowTemplate) {
        if (onComplete) onComplete();
        return;
    }
    // The arrow becomes a sibling of the cherub, not a child, so it flies on when the cherub is
    // switched off.
    Engine::GameObject* arrow = _parts.arrowTemplate(parent);
    arrow->GetTransform().SetPosition(own.Position());
    arrow->GetTransform().SetRotation(0);
    OneShotAudio::Event("ShootCherubArrowSFX")();
    // The arc's middle point lies 55% of the way along and is raised by the height. From (0, 0) to
    // (10, 2) with height 3 it is (5.5, 4.1).
    Platform::Vector3 bulge = p + (localTarget - p) * 0.55f + Platform::Vector3{0, height, 0};
    Engine::ObjectRef<Engine::GameObject> arrowRef(arrow);
    // The step callback has to remember the last position and whether it has turned the arrow yet.
    // Shared pointers let it change these values although its captures are const, and keep them
    // common to copies of the callback.
    auto previous = std::make_shared<Platform::Vector3>(p);
    auto first = std::make_shared<bool>(true);
    Engine::ObjectTweens::MovePath(arrow, {p, p, bulge, localTarget, localTarget}, _moveTime, true)
        ->SetEase(curve)
        .OnStep([arrowRef, previous, first] {
            Engine::GameObject* a = arrowRef.Get();
            if (!a) return;
            Platform::Vector3 now = a->GetTransform().LocalPosition();
            Platform::Vector3 d = now - *previous;
            *previous = now;
            // Without movement there is no direction, and atan2 of two zeros would swing the arrow
            // to 0 degrees, so the old angle stays.
            if (d.x == 0 && d.y == 0) return;
            // The factor is 180 / pi, from radians to degrees. A step of (1, 1) gives 45, and 0
            // points to the right.
            const float wanted = std::atan2(d.y, d.x) * 57.29578f;
            float angle = a->GetTransform().LocalRotation();
            // The first real step sets the angle directly; turning gradually from 0 would show the
            // arrow leaving sideways.
            if (*first) {
                angle = wanted;
                *first = false;
            } else {
                // Finds the shorter way round. From -170 to 170 the plain difference is 340, but
                // fmod(880, 360) - 180 = -20, so the arrow turns 20 degrees back and not almost a
                // full circle.
                float diff = std::fmod(wanted - angle + 540.0f, 360.0f) - 180.0f;
                // Turns by a share of the difference that grows with the frame time: 20% at 0.02
                // seconds. The clamp stops at the full difference from 0.1 seconds on, so a slow
                // frame cannot overshoot.
                angle += diff * std::clamp(Engine::Time::DeltaTime() * 10.0f, 0.0f, 1.0f);
            }
            a->GetTransform().SetLocalRotation(angle);
        })
        .OnComplete([arrowRef, onComplete] {
            if (arrowRef) Engine::Destroy(arrowRef.Get());
            if (onComplete) onComplete();
        });
}

// The sprite shrinks for 0.5 seconds, and the whole object goes inactive after 0.75 seconds with
// or without a star. Counted from the shot, that is 0.3 + 0.75 = 1.05 seconds.
void FlyingCherub::ScaleDownAndTwinkle() {
    if (auto* puff = _parts.disappear) puff->Play();
    if (auto* sprite = _spriteRenderer.Get()) {
        Engine::ObjectTweens::Scale(sprite->GetGameObject(), {0, 0, 1}, 0.5f)->SetEase(Engine::Ease::InCubic);
    }
    Engine::GameObject* star = _parts.twinkleStar;
    Engine::ObjectRef<Engine::GameObject> self(GetGameObject());
    if (!star) {
        Engine::Tweens::DelayedCall(0.75f, [self] {
            if (self) self->SetActive(false);
        })->SetTarget(GetGameObject());
        return;
    }
    star->SetActive(true);
    // The star is active during the 0.45 seconds before it grows, so it has to start at zero size
    // to stay unseen.
    star->GetTransform().SetLocalScale({0, 0, 1});
    auto grow = Engine::ObjectTweens::Scale(star, {1.5f, 1.5f, 1}, 0.15f);
    grow->SetDelay(0.45f).SetEase(Engine::Ease::OutQuad);
    Engine::ObjectTweens::RotateZBy(star, 90, 0.3f)->SetDelay(0.45f).SetEase(Engine::Ease::OutQuad);
    Engine::ObjectRef<Engine::GameObject> starRef(star);
    // The delay of 0.6 is the growing tween's 0.45 delay plus its 0.15 duration, so the star
    // shrinks just as it reaches full size. Both this and the 90 degree turn end at 0.75; changing
    // one time means changing the others.
    Engine::ObjectTweens::Scale(star, {0, 0, 1}, 0.15f)
        ->SetDelay(0.6f)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([starRef, self] {
            if (starRef) starRef->SetActive(false);
            if (self) self->SetActive(false);
        });
}

} // namespace QOVA
