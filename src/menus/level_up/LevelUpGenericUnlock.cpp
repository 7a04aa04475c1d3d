/*
 * Presents one newly unlocked feature, chosen by its key. Show checks the key, sets the picture,
 * starts the hearts and rays and animates the pop-up in; after a short delay the tutorial runs,
 * and Continue appears when it reports back. With no tutorial or no Top, Continue follows the
 * delay directly. These later steps run after Show has returned, so each looks the pop-up up again
 * and stops if it is gone.
 */
#include "menus/level_up/LevelUpGenericUnlock.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "menus/level_up/AmbientRaysAnimation.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
// An empty tutorial means that Continue shows without one.
struct Feature {
    const char* key;
    const char* tutorial;
};
// Both lookups below read this table, but the icons are chosen separately in IconFor. A feature
// added here alone would appear with the panic button's picture.
constexpr Feature Features[] = {{"#kickClientsUnlock", "#tutorial35"},
                                {"#radioUnlock", "#tutorial36"},
                                {"#chemistryUnlock", "#tutorial100"},
                                {"#secretsUnlock", "#tutorial101"},
                                {"#panicUnlock", ""}};
} // namespace

bool LevelUpGenericUnlock::IsFeatureKey(const std::string& key) {
    for (const Feature& f : Features)
        if (key == f.key) return true;
    return false;
}

// An unknown key also gives an empty string, so the result does not tell whether the key is a
// feature; IsFeatureKey does.
std::string LevelUpGenericUnlock::TutorialFor(const std::string& key) {
    for (const Feature& f : Features)
        if (key == f.key) return f.tutorial;
    return {};
}

Engine::SpritePtr LevelUpGenericUnlock::IconFor(const std::string& key) const {
    if (key == "#kickClientsUnlock") return _kickIcon;
    if (key == "#radioUnlock") return _radioIcon;
    if (key == "#chemistryUnlock") return _chemistryIcon;
    if (key == "#secretsUnlock") return _juicySecretsIcon;
    // Reached for "#panicUnlock" and for any key not named above; Show has already turned unknown
    // keys away.
    return _panicButtonIcon;
}

void LevelUpGenericUnlock::Show(const std::string& key, std::function<void()> onClose) {
    if (!IsFeatureKey(key)) {
        // Only the five features come here; anything else goes straight on.
        Platform::Log::Error("[LevelUp] No feature pop-up for " + key);
        // Called directly because the pop-up is not switched on and no Close will follow. Without
        // this the caller would wait forever.
        if (onClose) onClose();
        return;
    }
    GetGameObject()->SetActive(true);
    _onClose = std::move(onClose);
    if (auto* image = _unlockImage.Get()) image->sprite = IconFor(key);
    // Hidden until ShowContinue, so the pop-up cannot be closed from under its tutorial.
    if (auto* button = _continueButton.Get()) button->GetGameObject()->SetActive(false);
    if (auto* hearts = _heartsAnimation.Get()) hearts->Play();
    if (auto* rays = _raysAnimation.Get()) rays->Play();
    OneShotAudio::Event("UnlockPopupSFX")();
    // Gives an empty reference for a part that is not set, so the list below can name every part
    // without testing it.
    auto object = [](auto* component) {
        return Engine::ObjectRef<Engine::GameObject>(component ? component->GetGameObject() : nullptr);
    };
    Engine::ObjectRef<LevelUpGenericUnlock> self(this);
    // Copied into the callbacks below, since the caller's key may be gone by the time they run.
    const std::string tutorial = TutorialFor(key);
    AnimateIn({object(_unlockImage.Get()), object(_heartImage.Get()), object(_heartsAnimation.Get()),
               object(_raysAnimation.Get())},
              nullptr, {}, [self, tutorial] {
                  auto* popup = self.Get();
                  if (!popup) return;
                  if (auto* heart = popup->_heartImage.Get()) {
                      Engine::GameObject* heartObject = heart->GetGameObject();
                      Engine::Tweens::Kill(heartObject);
                      // Read once the entrance is over, so the beat is measured from the settled
                      // size: 1 swells to 1.1 and back. A scale read during the growth would make
                      // the beat too small.
                      const Platform::Vector3 s = heartObject->GetTransform().LocalScale();
                      Engine::ObjectTweens::Scale(heartObject, {s.x * 1.1f, s.y * 1.1f, s.z}, 1)
                          ->SetEase(Engine::Ease::InOutSine)
                          .SetLoops(-1, Engine::LoopType::Yoyo);
                  }
                  Engine::ObjectTweens::Own(Engine::Tweens::DelayedCall(ContinueDelay, [self, tutorial] {
                                                auto* live = self.Get();
                                                if (!live) return;
                                                Top* top = Top::Instance();
                                                // Without this branch nothing would bring Continue
                                                // up, since no tutorial would be there to report
                                                // back.
                                                if (tutorial.empty() || !top) {
                                                    live->ShowContinue();
                                                    return;
                                                }
                                                top->ShowTutorial(tutorial, [self] {
                                                    // The player may take any length of time over the
                                                    // tutorial, so the pop-up is checked once more.
                                                    if (auto* p = self.Get()) p->ShowContinue();
                                                });
                                            }),
                                            popup->GetGameObject());
              });
}

void LevelUpGenericUnlock::ShowContinue() {
    UIButton* button = _continueButton.Get();
    if (!button) return;
    button->GetGameObject()->SetActive(true);
    // Selected so that keyboard or pad can press it without the pointer.
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
}

void LevelUpGenericUnlock::Close() {
    OneShotAudio::Event("GenericContinueSFX")();
    // Hidden before the base class closes the pop-up, so a second press cannot start another
    // close.
    if (auto* button = _continueButton.Get()) button->GetGameObject()->SetActive(false);
    LevelUpPopup::Close();
}

} // namespace QOVA
