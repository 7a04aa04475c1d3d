/*
 * Holds what the pages of player creation share: the parts handed in through SetParts, bringing a
 * page on and off show, and the hostess's lines. A page is set up, then shows itself through
 * MakeVisible and leaves through Hide, which change the canvas group and the game object together.
 * IsVisible reads back those same two things. The canvas group, button and speech may be absent,
 * so they are checked before use.
 */
#include "player_creation/PlayerCreationScreen.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/GameObject.h"
#include "model/progression/Player.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyMessageSpeech.h"

namespace QOVA {

void PlayerCreationScreen::SetParts(Engine::UI::CanvasGroup* canvasGroup, UIButton* continueButton,
                                    BelvyMessageSpeech* belvySpeech) {
    _canvasGroup = canvasGroup;
    _continueButton = continueButton;
    _belvySpeech = belvySpeech;
}

// The character is not used: the mode depends on the game state alone and is false when there is
// none. An override calls this before it reads IsShowcaseMode.
void PlayerCreationScreen::Setup(const std::shared_ptr<Model::Character>&) {
    const auto& state = Model::GameState::Current();
    IsShowcaseMode = state && state->Player.HasCreatedCharacter;
}

void PlayerCreationScreen::Hide() {
    if (auto* group = _canvasGroup.Get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    GetGameObject()->SetActive(false);
}

void PlayerCreationScreen::MakeVisible() {
    if (auto* group = _canvasGroup.Get()) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    GetGameObject()->SetActive(true);
}

// Without a canvas group the active flag alone decides.
bool PlayerCreationScreen::IsVisible() const {
    const auto* group = _canvasGroup.Get();
    return GetGameObject()->ActiveSelf() && (!group || group->alpha > 0);
}

void PlayerCreationScreen::SetContinueInteractable(bool interactable) {
    if (auto* button = _continueButton.Get())
        if (auto* toolkit = button->Button()) toolkit->SetInteractable(interactable);
}

// The key is remembered even when speech is null, and the voice can still play then; just the
// bubble is left out.
void PlayerCreationScreen::ShowBelvyMessage(BelvyMessageSpeech* speech, const std::string& messageKey) {
    _lastBelvyKey = messageKey;
    std::string faceName;
    // A key without its row still speaks, with the neutral face.
    if (auto table = SpreadsheetDatabase::Instance().GetTable(BelvyTable))
        if (auto row = table->GetRowByKey(messageKey, true)) faceName = row->GetValueFromColumnIndex(2);
    BelvyFaceType face = BelvyFace::GetExpressionFromString(faceName);
    if (speech) {
        speech->GetGameObject()->SetActive(true);
        speech->Show(true, face, Model::GameText::GetStringAndReplaceSymbols(messageKey));
    }
    if (Top* top = Top::Instance())
        if (VocalTools* voice = top->GetVocalTools()) voice->PlayBelvyVoice(face, messageKey);
}

} // namespace QOVA
