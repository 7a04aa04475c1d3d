/*
 * Passes clicks on a mushroom to the puzzle controller and shows the look the controller picks in
 * return. The mushroom never judges a click itself. Its collider doubles as the clickable flag:
 * ResetState turns it on, and both result looks turn it off.
 */
#include "menus/mushrooms/MushroomInteractable.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/mushrooms/ElfMushroomPuzzleController.h"
#include "shell/Top.h"

namespace QOVA {

void MushroomInteractable::OnPointerClick(Engine::UI::PointerEventData&) {
    Top* top = Top::Instance();
    MainMenuSceneRoot* menu = nullptr;
    if (!top || !top->TryGetSceneRoot(menu, false)) return;
    ElfMushroomPuzzleController* puzzle = menu->ElfMushroomPuzzleController();
    if (!puzzle || !puzzle->IsViewModeActive()) return;
    puzzle->OnMushroomClicked(this);
}

void MushroomInteractable::Show() {
    Engine::GameObject* object = GetGameObject();
    // Ends a shrink still running from Hide, which would otherwise go on changing the scale set
    // below.
    Engine::Tweens::Kill(object);
    object->GetTransform().SetLocalScale({Scale, Scale, 1});
    object->SetActive(true);
}

void MushroomInteractable::Hide(bool animate) {
    Engine::GameObject* object = GetGameObject();
    Engine::Tweens::Kill(object);
    if (!animate) {
        object->SetActive(false);
        return;
    }
    // The shrink starts from full size even if an earlier one was cut short. The object is
    // switched off only when the scale reaches zero, and only if it still exists by then.
    object->GetTransform().SetLocalScale({Scale, Scale, 1});
    Engine::ObjectRef<Engine::GameObject> ref(object);
    Engine::ObjectTweens::Scale(object, {0, 0, 1}, 0.3f)->OnComplete([ref] {
        if (auto* o = ref.Get()) o->SetActive(false);
    });
}

// A missing sprite leaves the current one in place.
void MushroomInteractable::SetSprite(const Engine::SpritePtr& sprite) {
    if (auto* renderer = _spriteRenderer.Get())
        if (sprite) renderer->SetSprite(sprite);
}

void MushroomInteractable::SetCollider(bool on) {
    if (auto* collider = _collider.Get()) collider->SetEnabled(on);
}

bool MushroomInteractable::IsClickable() const {
    auto* collider = _collider.Get();
    return collider && collider->Enabled();
}

void MushroomInteractable::SetHalo(bool on) {
    if (auto* halo = _positiveHalo.Get()) halo->SetActive(on);
}

// The only way back from a result look. The tint is applied again here; the result looks change
// the sprite but not the colour.
void MushroomInteractable::ResetState() {
    _look = Look::Normal;
    SetHalo(false);
    SetSprite(_normalSprite);
    if (auto* renderer = _spriteRenderer.Get()) {
        renderer->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
        renderer->color = MushroomColorHelper::GetColorFromMushroomColor(_color);
    }
    SetCollider(true);
    if (auto* spores = _sporesParticleSystem.Get()) spores->Stop();
}

void MushroomInteractable::SetPositiveState() {
    _look = Look::Positive;
    SetHalo(true);
    SetSprite(_positiveSprite);
    SetCollider(false);
    // The burst also plays when a refresh restores a result saved earlier in the day, not just
    // after a click.
    PlayFeedback();
    if (auto* spores = _sporesParticleSystem.Get()) spores->Play();
}

// Unlike the positive look, this one drops the halo and stops the spores.
void MushroomInteractable::SetFailState() {
    _look = Look::Fail;
    SetHalo(false);
    SetSprite(_failSprite);
    SetCollider(false);
    PlayFeedback();
    if (auto* spores = _sporesParticleSystem.Get()) spores->Stop();
}

void MushroomInteractable::PlayFeedback() {
    if (auto* burst = _particleSystem.Get()) burst->Play();
}

} // namespace QOVA
