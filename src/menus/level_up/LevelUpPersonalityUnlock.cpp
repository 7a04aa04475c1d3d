/*
 * Runs the screen where the player opens one more conversation topic. Show gives every row of the
 * trait table either a picture, when its topic is open, or a button, when it is locked. A press on
 * a button goes to OnTraitSelected, which remembers the key and reveals Continue;
 * OnContinuePressed then writes the choice to the game state, saves, hides the screen and hands
 * the key to the callback. One index serves the table, _traitButtons and _traitImages, so the
 * three must keep the same order.
 */
#include "menus/level_up/LevelUpPersonalityUnlock.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "input/UISelectableCandidate.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "player_creation/PlayerCreationArt.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"

namespace QOVA {

using Model::ConversationType;

const std::array<LevelUpPersonalityUnlock::Trait, LevelUpPersonalityUnlock::Traits>&
LevelUpPersonalityUnlock::TraitTable() {
    // The order matters beyond this class: the screens builder pairs its captions and colours with
    // these rows by index.
    static const std::array<Trait, Traits> table{{
        {"#personalityActiveUnlock", ConversationType::Activity},
        {"#personalityControllingUnlock", ConversationType::Controlling},
        {"#personalityIntrovertUnlock", ConversationType::Social},
        {"#personalityOldUnlock", ConversationType::Tradition},
        {"#personalityRomanticUnlock", ConversationType::Romance},
    }};
    return table;
}

std::optional<int> LevelUpPersonalityUnlock::TraitIndex(const std::string& key) {
    const auto& table = TraitTable();
    for (int i = 0; i < Traits; ++i)
        if (key == table[static_cast<std::size_t>(i)].key) return i;
    return std::nullopt;
}

void LevelUpPersonalityUnlock::Show() {
    GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    GetGameObject()->SetActive(true);
    _selectedTrait.reset();
    if (auto* next = _continueButton.Get()) next->GetGameObject()->SetActive(false);
    const auto& state = Model::GameState::Current();
    // The conditional yields a temporary copy whose life the reference extends, so the list stays
    // valid to the end of the method. Without a game state it is empty and every trait counts as
    // locked.
    const auto& open = state ? state->Progression.ConversationsUnlocked : std::vector<ConversationType>{};
    UIButton* first = nullptr;
    for (int i = 0; i < Traits; ++i) {
        const auto index = static_cast<std::size_t>(i);
        UIButton* button = _traitButtons[index].Get();
        Engine::GameObject* image = _traitImages[index].Get();
        const bool unlocked = std::find(open.begin(), open.end(), TraitTable()[index].type) != open.end();
        if (image) image->SetActive(unlocked);
        if (!button) continue;
        button->GetGameObject()->SetActive(!unlocked);
        PlayerCreationArt::SetChosenStyle(button, false);
        // A marker left on by an earlier Show is turned off here, so that below only the first
        // locked trait has it on.
        if (auto* marker = button->GetGameObject()->GetComponent<UISelectableCandidate>()) marker->SetEnabled(false);
        if (!unlocked && !first) first = button;
    }
    // Pad players start on the first trait still locked.
    if (first) {
        auto* marker = first->GetGameObject()->GetComponent<UISelectableCandidate>();
        if (!marker) marker = first->GetGameObject()->AddComponent<UISelectableCandidate>();
        marker->SetEnabled(true);
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(first->GetGameObject());
    }
    Top* top = Top::Instance();
    // The title appears at once when the tutorial has been seen or cannot be shown; otherwise it
    // stays hidden until the tutorial's callback brings it up.
    if (!state || state->Tutorial.HasSeenMessage(Tutorial) || !top) {
        ShowTitle();
        return;
    }
    if (auto* title = _belvyMessage.Get()) title->Hide(false);
    Engine::ObjectRef<LevelUpPersonalityUnlock> self(this);
    top->ShowTutorial(Tutorial, [self] {
        if (auto* popup = self.Get()) popup->ShowTitle();
    });
}

void LevelUpPersonalityUnlock::ShowTitle() {
    if (auto* title = _belvyMessage.Get()) title->Show(Model::GameText::GetString(Title));
}

void LevelUpPersonalityUnlock::OnTraitSelected(const std::string& key) {
    const auto index = TraitIndex(key);
    // An unknown key leaves the earlier selection and the button styles as they were.
    if (!index) {
        Platform::Log::Error("[LevelUp] No personality trait " + key);
        return;
    }
    if (auto* next = _continueButton.Get()) next->GetGameObject()->SetActive(true);
    // All five buttons are restyled, so the previous choice loses its mark when the player changes
    // their mind.
    for (int i = 0; i < Traits; ++i)
        if (auto* button = _traitButtons[static_cast<std::size_t>(i)].Get()) PlayerCreationArt::SetChosenStyle(button, i == *index);
    _selectedTrait = key;
    OneShotAudio::Event("GenericGUISelectSFX")();
}

void LevelUpPersonalityUnlock::OnContinuePressed() {
    if (!_selectedTrait) return;
    const std::string key = *_selectedTrait;
    if (const auto& state = Model::GameState::Current()) {
        auto& progression = state->Progression;
        progression.UnlockablesStates[key] = Model::Progression::UnlockableState::Unlocked;
        // The index is used unchecked because _selectedTrait is only set to a key that
        // OnTraitSelected found in the table.
        const ConversationType type = TraitTable()[static_cast<std::size_t>(*TraitIndex(key))].type;
        auto& open = progression.ConversationsUnlocked;
        // Chosen once; a second entry would weigh the topic twice.
        if (std::find(open.begin(), open.end(), type) == open.end()) open.push_back(type);
        // A confirmed choice is kept even if the player quits before the menu shows again.
        if (Top* top = Top::Instance()) top->SaveGame();
    }
    // Without a game state nothing is recorded, but the screen still closes and the callback still
    // gets the key.
    OneShotAudio::Event("GenericContinueSFX")();
    GetGameObject()->SetActive(false);
    if (OnContinuePressedAction) OnContinuePressedAction(key);
}

} // namespace QOVA
