/*
 * Runs a single peg: SetParts wires it, Setup readies it for a play, and each collision arrives in
 * Hit, which pays out a golden peg, wears down a wearing one and flashes a ring. MakeGolden has to
 * follow Setup, because Setup clears the gold.
 */
#include "minigames/prizes/SplitTheBillPeg.h"

#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "minigames/prizes/SplitTheBillMiniGame.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void SplitTheBillPeg::SetParts(Engine::SpriteRenderer* sprite, Engine::CircleCollider2D* collider,
                               Engine::SpriteRenderer* bounce, const Sprites& sprites, bool canDisappear) {
    _spriteRenderer = sprite;
    _circleCollider = collider;
    _pegBounceSprite = bounce;
    _sprites = sprites;
    _canDisappear = canDisappear;
}

// Also undoes what wearing out changes, the sprite, sorting order and collider, so the same pegs
// serve for another play.
void SplitTheBillPeg::Setup(SplitTheBillMiniGame* game) {
    GetGameObject()->SetActive(true);
    _splitTheBillMiniGame = game;
    _isGolden = false;
    _hitCount = 0;
    if (auto* collider = _circleCollider.Get()) collider->SetEnabled(true);
    if (auto* sprite = _spriteRenderer.Get()) {
        sprite->SetSortingOrder(DrawingOrder);
        sprite->SetSprite(_canDisappear ? _sprites.rings3 : _sprites.staticSprite);
    }
    if (auto* bounce = _pegBounceSprite.Get()) bounce->GetGameObject()->SetActive(false);
}

// The golden art of a wearing peg shows three rings, which is true only before its first hit.
void SplitTheBillPeg::MakeGolden() {
    _isGolden = true;
    if (auto* sprite = _spriteRenderer.Get()) sprite->SetSprite(_canDisappear ? _sprites.goldenRings : _sprites.golden);
}

void SplitTheBillPeg::Hit() {
    ++_hitCount;
    if (_isGolden) {
        // Cleared before the game is told, so the peg pays once even if that call leads back here.
        _isGolden = false;
        if (auto* game = _splitTheBillMiniGame.Get()) game->GoldenPegHit(&GetGameObject()->GetTransform());
    }
    auto* sprite = _spriteRenderer.Get();
    if (_canDisappear) {
        // Hits one and two leave two rings and one; the third switches the collider off. A golden
        // wearing peg takes the same steps and drops its gold art at the first.
        if (_hitCount == 1) {
            if (sprite) sprite->SetSprite(_sprites.rings2);
        } else if (_hitCount == 2) {
            if (sprite) sprite->SetSprite(_sprites.ring1);
        } else {
            if (sprite) {
                sprite->SetSprite(_sprites.empty);
                sprite->SetSortingOrder(-1);
            }
            if (auto* collider = _circleCollider.Get()) collider->SetEnabled(false);
        }
    } else if (sprite) {
        sprite->SetSprite(_sprites.staticSprite);
    }
    OneShotAudio::Event("SplitBillBumperSFX")();
    RingFlash();
}

void SplitTheBillPeg::RingFlash() {
    auto* bounce = _pegBounceSprite.Get();
    if (!bounce) return;
    Engine::GameObject* object = bounce->GetGameObject();
    // Ends a flash still running, whose tweens would otherwise pull against the new ones when hits
    // come close together.
    Engine::Tweens::Kill(object);
    object->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    bounce->color.a = 1;
    object->SetActive(true);
    Engine::ObjectTweens::Scale(object, {1, 1, 1}, 0.25f)->SetEase(Engine::Ease::OutCubic);
    // The delay of 0.05 and fade of 0.2 end together with the growth of 0.25.
    Engine::ObjectTweens::Alpha(object, 0, 0.2f)->SetDelay(0.05f).SetEase(Engine::Ease::InCubic);
}

} // namespace QOVA
