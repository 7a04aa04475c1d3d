/*
 * Shows one spoken level-up line beside a picture chosen by key. Setup binds the Next button and
 * copies _pictures into _mapping; Show falls back to GenericKey for an unmapped key and passes on
 * to ShowContent, which switches the pictures, brings in the text and starts the voice. With an
 * animated entrance, Next stays hidden until the entrance is complete. Depending on animateOut,
 * Next either closes the screen or just calls _onClose and leaves it standing for the following
 * line.
 */
#include "menus/level_up/LevelUpMessageScreen.h"

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "menus/level_up/AmbientRaysAnimation.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyFaceType.h"
#include "ui/UIButton.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

void LevelUpMessageScreen::BuildMapping() {
    // Cleared first so that keys no longer in _pictures do not linger.
    _mapping.clear();
    for (auto& [key, picture] : _pictures) _mapping[key] = picture;
}

void LevelUpMessageScreen::Setup() {
    Engine::ObjectRef<LevelUpMessageScreen> self(this);
    if (auto* next = _nextButton.Get())
        next->AssignOnClick([self] {
            if (auto* screen = self.Get()) screen->Close();
        });
    BuildMapping();
}

// Null when the shown key has no mapping or its picture object is gone.
Engine::GameObject* LevelUpMessageScreen::ShownPicture() const {
    auto it = _mapping.find(_shownKey);
    return it == _mapping.end() ? nullptr : it->second.Get();
}

void LevelUpMessageScreen::Show(const std::string& visualKey, const std::string& lineKey, const std::string& messageText,
                                std::function<void()> onClose, bool animateIn, bool animateOut) {
    _onClose = std::move(onClose);
    // Lets Show work even if Setup has not run. A filled mapping is not refreshed, so later
    // changes to _pictures need another BuildMapping.
    if (_mapping.empty()) BuildMapping();
    const std::string shown = _mapping.count(visualKey) ? visualKey : GenericKey;
    ShowContent(shown, lineKey, messageText, animateIn, animateOut);
    if (shown == GenericKey && !_genericHeads.empty()) {
        const auto pick = static_cast<std::size_t>(
            VXToolbox::RandomToolbox::Next(static_cast<std::int32_t>(_genericHeads.size())));
        // Every head is set, not just the chosen one, because an earlier line may have left
        // another on: with three heads and pick 1, heads 0 and 2 go off.
        for (std::size_t i = 0; i < _genericHeads.size(); ++i)
            if (auto* head = _genericHeads[i].Get()) head->SetActive(i == pick);
    }
}

void LevelUpMessageScreen::ShowPlayer() {
    const auto& state = Model::GameState::Current();
    SceneCharacter* rig = _playerRig.Get();
    UICharacter* mirror = _playerMirror.Get();
    // If anything is missing the mirror keeps its present look.
    if (!state || !state->Player.Avatar || !rig || !mirror) return;
    // The rig has to be dressed first, as the mirror takes its customizer from it.
    rig->Setup(state->Player.Avatar);
    mirror->Setup(rig->GetCharacterCustomizer());
}

void LevelUpMessageScreen::SetNextButton(bool on) {
    UIButton* next = _nextButton.Get();
    if (!next) return;
    next->GetGameObject()->SetActive(on);
    // Enter and the pad's press go on to the next line.
    if (on)
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(next->GetGameObject());
}

void LevelUpMessageScreen::ShowContent(const std::string& shownKey, const std::string& lineKey, const std::string& text,
                                       bool animateIn, bool animateOut) {
    _shownKey = shownKey;
    GetGameObject()->SetActive(true);
    SetNextButton(false);
    Engine::ObjectRef<LevelUpMessageScreen> self(this);
    if (auto* next = _nextButton.Get())
        next->AssignOnClick([self, animateOut] {
            auto* screen = self.Get();
            if (!screen) return;
            // When the screen is to stay, a copy of _onClose is called: the callback may call Show
            // for the next line, which replaces the member while the function is still running.
            if (animateOut) {
                screen->Close();
                return;
            }
            // The screen stays as it is for the next line.
            if (auto onClose = screen->_onClose) onClose();
        });
    // Goes through all the pictures, so the one from the previous line is switched off as the new
    // one comes on.
    for (auto& [key, picture] : _mapping)
        if (auto* object = picture.Get()) object->SetActive(key == shownKey);
    if (shownKey == PlayerKey) ShowPlayer();
    Engine::GameObject* picture = ShownPicture();
    AmbientRaysAnimation* rays = _raysAnimation.Get();
    // Both branches end with Next on: the first when the entrance reports completion, the second
    // at once.
    if (animateIn) {
        AnimateIn({Engine::ObjectRef<Engine::GameObject>(picture),
                   Engine::ObjectRef<Engine::GameObject>(rays ? rays->GetGameObject() : nullptr), _softBacking},
                  _ownSpeechBubble.Get(), text, [self] {
                      if (auto* screen = self.Get()) screen->SetNextButton(true);
                  });
    } else {
        // No entrance runs here to bring these to full size, so the scale is set directly.
        for (Engine::GameObject* object : {picture, rays ? rays->GetGameObject() : nullptr, _softBacking.Get()})
            if (object) object->GetTransform().SetLocalScale({1, 1, 1});
        // The entrance branch gets its rays from the AnimateIn override below; this branch
        // bypasses it and starts them itself.
        if (rays) rays->Play();
        if (auto* bubble = _ownSpeechBubble.Get()) bubble->Speech(text, true, false);
        SetNextButton(true);
    }
    // The voice is looked up by the line's key, not by the displayed text.
    if (Top* top = Top::Instance())
        if (VocalTools* voice = top->GetVocalTools()) voice->PlayBelvyVoice(BelvyFaceType::Positive, lineKey);
}

void LevelUpMessageScreen::AnimateIn(std::vector<Engine::ObjectRef<Engine::GameObject>> objects,
                                     UISpeechBubble* speechBubble, const std::string& speechText,
                                     std::function<void()> onComplete) {
    LevelUpPopup::AnimateIn(std::move(objects), speechBubble, speechText, std::move(onComplete));
    // Started after the base class has set up the growth. Play replaces just its own turn on that
    // object, so the growth carries on.
    if (auto* rays = _raysAnimation.Get()) rays->Play();
}

void LevelUpMessageScreen::Close() {
    // Taken away first, so a second press cannot close the screen twice.
    SetNextButton(false);
    LevelUpPopup::Close();
}

} // namespace QOVA
