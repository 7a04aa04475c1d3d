/*
 * Drives the glass through one play: StartMoving swings it from side to side with an endless
 * tween, Release hands it over to physics, and the first contact with the table freezes it and
 * raises onGlassHitTable. The listener then decides how the play ends, with Jiggle for a catch or
 * Break for a miss. The tween and the physics body both move the same object, so each change of
 * phase kills the tween before the other takes over. ResetGlass must run before the next play,
 * since it alone clears the table-hit flag.
 */
#include "minigames/physics/SpiderGlass.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/physics/Spider.h"

namespace QOVA {

namespace Constraints = Engine::RigidbodyConstraints2D;

// False before StartMoving and again after Release or ResetGlass, since both drop the tween.
bool SpiderGlass::IsSwinging() const { return _moveTween && _moveTween->IsActive(); }

// The tween goes first, or it would keep moving a glass that is meant to rest. The position is
// left alone here: SpiderMiniGame::Setup restores it just before this call.
void SpiderGlass::ResetGlass() {
    if (_moveTween) _moveTween->Kill();
    _moveTween.reset();
    _hasHitTable = false;
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) {
        // Kinematic keeps gravity from pulling the glass down while it waits and swings.
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        body->SetConstraints(Constraints::FreezeRotation);
        body->SetVelocity({});
    }
    if (Engine::Collider2D* collider = _glassCollider.Get()) collider->SetEnabled(true);
    if (Engine::Collider2D* shards = _brokenGlassCollider.Get()) shards->SetEnabled(false);
    if (Engine::GameObject* broken = _brokenGlass.Get()) broken->SetActive(false);
    GetTransform().SetLocalRotation(0);
}

void SpiderGlass::StartMoving() {
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    if (_moveTween) _moveTween->Kill();
    _swingSeconds = VXToolbox::RandomToolbox::Range(MinSwingSeconds, MaxSwingSeconds, true);
    // The swing is mirrored around local x = 0, so the resting place sets its width: from x = 3
    // the glass travels to -3 and back, taking _swingSeconds for each way. At x = 0 it would not
    // move at all.
    const float x = GetTransform().LocalPosition().x;
    _moveTween = Engine::ObjectTweens::MoveLocalX(GetGameObject(), -x, _swingSeconds);
    _moveTween->SetEase(Engine::Ease::InOutSine).SetPingPong(-1);
}

void SpiderGlass::Release() {
    if (_moveTween) _moveTween->Kill();
    _moveTween.reset();
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) {
        // With x and rotation frozen, only the vertical movement is left, so the glass falls
        // straight down from where the swing stopped. The body turns dynamic only after these
        // limits are in place.
        body->SetConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        // A sleeping body is not simulated, so it is woken to start the fall at once.
        body->WakeUp();
    }
}

void SpiderGlass::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    // Only the first touch of the table counts; a bounce or a second contact would otherwise raise
    // the event again in the same play.
    if (_hasHitTable || !collision.collider || !collision.collider->GetGameObject()->CompareTag(Spider::TableTag))
        return;
    // Set before the event, so a listener that asks HasHitTable already gets true.
    _hasHitTable = true;
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) {
        body->SetConstraints(Constraints::FreezeAll);
        body->SetVelocity({});
    }
    onGlassHitTable.Invoke();
}

void SpiderGlass::Jiggle() {
    Engine::GameObject* glass = GetGameObject();
    auto sequence = Engine::Tweens::Sequence();
    // Tilts to 7 degrees, over to -7 and back upright, 0.07 + 0.07 + 0.06 = 0.2 seconds in all.
    sequence->Append(Engine::ObjectTweens::RotateZ(glass, 7, 0.07f)->SetEase(Engine::Ease::OutQuad).shared_from_this())
        .Append(Engine::ObjectTweens::RotateZ(glass, -7, 0.07f)->SetEase(Engine::Ease::InOutQuad).shared_from_this())
        .Append(Engine::ObjectTweens::RotateZ(glass, 0, 0.06f)->SetEase(Engine::Ease::InQuad).shared_from_this());
    Engine::ObjectTweens::Own(sequence, glass);
}

// Without the animation or its clip the length stays 0, and the routine still goes on to the
// shards and the callback. The pieces are fetched again after the wait, because they may have been
// destroyed meanwhile.
Engine::Routine SpiderGlass::Break(std::function<void()> onDone) {
    Engine::Animation* animation = _glassBreakingAnimation.Get();
    float length = 0;
    if (animation && animation->Play(BreakingClip))
        if (auto clip = animation->GetClip(BreakingClip)) length = clip->length;
    co_await Engine::Wait::Seconds(length);
    if ((animation = _glassBreakingAnimation.Get())) animation->Stop();
    if (Engine::GameObject* broken = _brokenGlass.Get()) broken->SetActive(true);
    // The top shard moves out to the glass's own parent, so it no longer follows the glass or the
    // other shards.
    if (Engine::GameObject* top = _topBrokenGlass.Get()) top->GetTransform().SetParent(GetTransform().Parent(), true);
    if (Engine::Collider2D* collider = _glassCollider.Get()) collider->SetEnabled(false);
    if (Engine::Collider2D* shards = _brokenGlassCollider.Get()) shards->SetEnabled(true);
    if (Engine::Rigidbody2D* shardBody = _brokenGlassRigidbody.Get())
        shardBody->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    // The top shard may no longer sit below the broken glass, so both are searched; the check for
    // duplicates gives each sprite a single fade. The raw pointers are used only before the next
    // wait.
    std::vector<Engine::SpriteRenderer*> sprites;
    if (Engine::GameObject* broken = _brokenGlass.Get())
        sprites = broken->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    if (Engine::GameObject* top = _topBrokenGlass.Get())
        for (auto* sprite : top->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            if (std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) sprites.push_back(sprite);
    for (Engine::SpriteRenderer* sprite : sprites)
        Engine::ObjectTweens::Alpha(sprite->GetGameObject(), 0, ShardFadeSeconds);
    co_await Engine::Wait::Seconds(ShardFadeSeconds);
    if (onDone) onDone();
}

void SpiderGlass::SetParts(const Parts& parts) {
    _rigidbody2D = parts.rigidbody2D;
    _brokenGlass = parts.brokenGlass;
    _topBrokenGlass = parts.topBrokenGlass;
    _glassCollider = parts.glassCollider;
    _brokenGlassCollider = parts.brokenGlassCollider;
    _brokenGlassRigidbody = parts.brokenGlassRigidbody;
    _glassBreakingAnimation = parts.glassBreakingAnimation;
}

} // namespace QOVA
