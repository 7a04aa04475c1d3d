/*
 * Shows one section of the agency building in one of several looks and drives its tint, clips,
 * feedback and silhouette blink. ShowOption picks the look, and _currentShownOption then decides
 * which extra renderers SetColorTint reaches. Initialise has to run before a look is shown or
 * layers are switched, so ShowOption and SwitchToSilhouetteLayer call it themselves. For a reveal,
 * SwitchToSilhouetteLayer comes first, BlinkRoutine fades the display image, and
 * RestoreOriginalLayers puts the renderers back; a non-empty _originalLayerMap marks the time
 * between.
 */
#include "menus/exterior/AgencyExteriorUpgrade.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "menus/exterior/AgencyExteriorFeedbackPlayer.h"

namespace QOVA {

void AgencyExteriorUpgrade::Initialise() {
    // A repeat call must return here: running the loop again would switch off a look that
    // ShowOption has since switched on.
    if (_initialised) return;
    _initialised = true;
    for (const AgencyExteriorUpgradeData& option : _upgradeOptions)
        for (const auto& ref : option.GameObjects())
            if (Engine::GameObject* go = ref.Get()) go->SetActive(false);
    _allRenderers.clear();
    for (Engine::SpriteRenderer* renderer : GetComponentsInChildren<Engine::SpriteRenderer>(true))
        _allRenderers.emplace_back(renderer);
    _fadingSpritesLayer = Engine::Physics2D::NameToLayer(FadingSpritesLayerName);
}

void AgencyExteriorUpgrade::ShowOption(int optionIndex) {
    Initialise();
    if (optionIndex < 0 || optionIndex >= static_cast<int>(_upgradeOptions.size())) return;
    // The old look goes off before the new one goes on, so an object listed in both ends up on.
    // Asking for the look already shown switches its objects off and on again.
    if (_currentShownOption >= 0 && _currentShownOption < static_cast<int>(_upgradeOptions.size()))
        for (const auto& ref : _upgradeOptions[static_cast<size_t>(_currentShownOption)].GameObjects())
            if (Engine::GameObject* go = ref.Get()) go->SetActive(false);
    _currentShownOption = optionIndex;
    for (const auto& ref : _upgradeOptions[static_cast<size_t>(optionIndex)].GameObjects())
        if (Engine::GameObject* go = ref.Get()) go->SetActive(true);
}

float AgencyExteriorUpgrade::PlayAnimation(const Engine::AnimationClipPtr& clip) {
    if (!clip) return 0;
    for (const auto& ref : _animations) {
        Engine::Animation* player = ref.Get();
        if (!player) continue;
        // Clips are told apart by name alone, so a player that already has a clip of this name
        // plays its own and the new one is not added.
        if (!player->HasClip(clip->name)) player->AddClip(clip, clip->name);
        player->Stop();
        player->Play(clip->name);
    }
    return clip->length;
}

// Colours the section's shared renderers and those of the shown look. The colour is not stored, so
// after a change of look the caller must set it again to reach the new look's own renderers.
void AgencyExteriorUpgrade::SetColorTint(Platform::Color colour) {
    for (const auto& ref : _tintableRenderers)
        if (Engine::SpriteRenderer* renderer = ref.Get()) renderer->color = colour;
    if (_currentShownOption >= 0 && _currentShownOption < static_cast<int>(_upgradeOptions.size()))
        for (const auto& ref : _upgradeOptions[static_cast<size_t>(_currentShownOption)].Tintables())
            if (Engine::SpriteRenderer* renderer = ref.Get()) renderer->color = colour;
}

bool AgencyExteriorUpgrade::HasTintables(int option) const {
    if (!_upgradeOptions.empty() && option >= 0 && option < static_cast<int>(_upgradeOptions.size()) &&
        _upgradeOptions[static_cast<size_t>(option)].HasTintables())
        return true;
    return !_tintableRenderers.empty();
}

// The three feedbacks exclude each other: each of these methods stops the other two besides
// starting its own.
void AgencyExteriorUpgrade::PlayPreviewFeedback() {
    AgencyExteriorFeedbackPlayer* player = _feedbackPlayer.Get();
    if (!player) return;
    player->StopUpgradeFeedback();
    player->StopAppearFeedback();
    player->PlayPreviewFeedback();
}

void AgencyExteriorUpgrade::PlayAppearFeedback() {
    AgencyExteriorFeedbackPlayer* player = _feedbackPlayer.Get();
    if (!player) return;
    player->StopPreviewFeedback();
    player->PlayAppearFeedback();
    player->StopUpgradeFeedback();
}

void AgencyExteriorUpgrade::PlayUpgradeFeedback() {
    AgencyExteriorFeedbackPlayer* player = _feedbackPlayer.Get();
    if (!player) return;
    player->StopPreviewFeedback();
    player->StopAppearFeedback();
    player->PlayUpgradeFeedback();
}

void AgencyExteriorUpgrade::SwitchToSilhouetteLayer() {
    Initialise();
    // A second call keeps the layers saved by the first, so the restore puts back the true ones.
    if (!_originalLayerMap.empty()) return;
    for (const auto& ref : _allRenderers) {
        Engine::SpriteRenderer* renderer = ref.Get();
        if (!renderer) continue;
        Engine::GameObject* go = renderer->GetGameObject();
        // The key is the object's address, used for lookup; the reference beside it tells
        // RestoreOriginalLayers whether the object is still there. The layer has to be read before
        // SetLayer overwrites it.
        _originalLayerMap[go] = {Engine::ObjectRef<Engine::GameObject>(go), go->Layer()};
        go->SetLayer(_fadingSpritesLayer);
    }
}

void AgencyExteriorUpgrade::RestoreOriginalLayers() {
    if (_originalLayerMap.empty()) return;
    for (const auto& ref : _allRenderers) {
        Engine::SpriteRenderer* renderer = ref.Get();
        if (!renderer) continue;
        auto found = _originalLayerMap.find(renderer->GetGameObject());
        if (found != _originalLayerMap.end() && found->second.first.Get())
            renderer->GetGameObject()->SetLayer(found->second.second);
    }
    _originalLayerMap.clear();
}

// With the defaults each half lasts 0.4 * 0.5 = 0.2 s, so two blinks take about 0.8 s. The last
// step of a half overshoots, for example 0.21 / 0.2 = 1.05, and SetDisplayImageAlpha clamps it. A
// duration of zero skips both inner loops and leaves the jumps to 1 and, at the end, 0.
Engine::Routine AgencyExteriorUpgrade::BlinkRoutine() {
    Engine::ObjectRef<Engine::UI::RawImage> image = _displayImage;
    const float half = _silhouetteBlinkDuration * 0.5f;
    const int blinks = _silhouetteBlinks;
    if (Engine::UI::RawImage* raw = image.Get()) {
        Platform::Color black{0, 0, 0, raw->GetColor().a};
        raw->SetColor(black);
        raw->GetGameObject()->SetActive(true);
    }
    for (int blink = 0; blink < blinks; ++blink) {
        for (float elapsed = 0; elapsed < half;) {
            elapsed += Engine::Time::DeltaTime();
            SetDisplayImageAlpha(half > 0 ? elapsed / half : 1);
            co_await Engine::Wait::NextFrame();
        }
        SetDisplayImageAlpha(1);
        for (float elapsed = 0; elapsed < half;) {
            elapsed += Engine::Time::DeltaTime();
            SetDisplayImageAlpha(half > 0 ? 1 - elapsed / half : 0);
            co_await Engine::Wait::NextFrame();
        }
    }
    SetDisplayImageAlpha(0);
    if (Engine::UI::RawImage* raw = image.Get()) raw->GetGameObject()->SetActive(false);
}

void AgencyExteriorUpgrade::SetDisplayImageAlpha(float alpha) {
    if (Engine::UI::RawImage* raw = _displayImage.Get()) raw->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void AgencyExteriorUpgrade::SetDisplayImageColor(Platform::Color colour) {
    Engine::UI::RawImage* raw = _displayImage.Get();
    if (!raw) return;
    // The current alpha is kept, so a new colour during a blink does not disturb the fade.
    colour.a = raw->GetColor().a;
    raw->SetColor(colour);
}

} // namespace QOVA
