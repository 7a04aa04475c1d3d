/*
 * Answers a click on a fence post with the sound for its number, a short swell and a burst of
 * particles. Whether a click gets this far is decided by the base class.
 */
#include "menus/view_mode/FencePostInteractable.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void FencePostInteractable::PlayInteractableSFX() {
    switch (_postIndex) {
    case 1:
        OneShotAudio::Event("MainMenuFence1SFX")();
        break;
    case 2:
        OneShotAudio::Event("MainMenuFence2SFX")();
        break;
    case 3:
        OneShotAudio::Event("MainMenuFence3SFX")();
        break;
    case 4:
        OneShotAudio::Event("MainMenuFence4SFX")();
        break;
    case 5:
        OneShotAudio::Event("MainMenuFence5SFX")();
        break;
    default: Platform::Log::Warning("No SFX defined for post index " + std::to_string(_postIndex) + "."); break;
    }
    Engine::GameObject* object = GetGameObject();
    // A quick second click may arrive in mid-swell. Ending the old tween and restoring scale 1
    // keeps the yoyo from starting at, say, 1.1 and returning there.
    Engine::Tweens::Kill(object);
    object->GetTransform().SetLocalScale({1, 1, 1});
    Engine::ObjectTweens::Scale(object, {1.2f, 1.2f, 1}, 0.1f)->SetLoops(2, Engine::LoopType::Yoyo);
    if (auto* particles = _particleSystem.Get()) particles->Play();
}

} // namespace QOVA
