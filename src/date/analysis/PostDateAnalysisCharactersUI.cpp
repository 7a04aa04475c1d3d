/*
 * Plays the couple's parting words in turn: the client speaks, walks off if an exit is due and
 * gets a tip card, then the candidate speaks and gets one. Setup() must come first, because it
 * stores the amounts, texts and ids that Show() and SkipToEnd() both read. Show() runs as a timed
 * routine; SkipToEnd() puts up the same end state without waits. Scene objects are held through
 * ObjectRef and tested at use, so a missing bubble, tip or character just drops its step.
 */
#include "date/analysis/PostDateAnalysisCharactersUI.h"

#include "characters/CharacterWalkController.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "date/analysis/UIPlayerTip.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/DialoguePlayer.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

void PostDateAnalysisCharactersUI::SetParts(const Parts& parts) {
    _client = parts.client;
    _candidate = parts.candidate;
    _dialoguePlayer = parts.dialoguePlayer;
    _clientTip = parts.clientTip;
    _candidateTip = parts.candidateTip;
}

void PostDateAnalysisCharactersUI::Setup(int clientTipAmount, int candidateTipAmount, std::string clientDialogue,
                                         std::string candidateDialogue, bool shouldClientLeave, std::int32_t clientId,
                                         std::int32_t candidateId) {
    _clientTipAmount = clientTipAmount;
    _candidateTipAmount = candidateTipAmount;
    _clientDialogue = std::move(clientDialogue);
    _candidateDialogue = std::move(candidateDialogue);
    _shouldClientLeave = shouldClientLeave;
    _clientId = clientId;
    _candidateId = candidateId;
    _clientLeaving = _clientHasLeft = false;
}

// Null when there is no dialogue player, when it knows no speaker with this id, or when that
// speaker has no bubble.
UISpeechBubble* PostDateAnalysisCharactersUI::Bubble(std::int32_t characterId) const {
    auto* player = _dialoguePlayer.Get();
    ConversationCharacter* speaker = player ? player->GetConversationCharacterByGameID(characterId) : nullptr;
    return speaker ? speaker->SpeechBubble.Get() : nullptr;
}

void PostDateAnalysisCharactersUI::Speak(std::int32_t characterId, const std::string& text, bool animate) const {
    if (auto* bubble = Bubble(characterId)) bubble->Speech(text, animate);
}

// The affluence is looked up by id at the moment of showing; with no game state, no such character
// or no personality it falls back to 0.
void PostDateAnalysisCharactersUI::ShowTip(UIPlayerTip* tip, std::int32_t characterId, int coins, bool animate) const {
    if (!tip) return;
    const auto& state = Model::GameState::Current();
    auto person = state ? state->GetCharacterByID(characterId) : nullptr;
    tip->Show(person && person->Personality ? person->Personality->Affluence() : 0, coins, animate);
}

// Can run twice, from the walk's callback and again from SkipToEnd(); the second run leaves the
// same state.
void PostDateAnalysisCharactersUI::LeaveGone() {
    _clientHasLeft = true;
    if (auto* client = _client.Get()) client->GetGameObject()->SetActive(false);
}

Engine::Routine PostDateAnalysisCharactersUI::Show() {
    OneShotAudio::PlayOneShot("rewards_comments_appear");
    if (auto* tip = _clientTip.Get()) tip->ResetScale();
    Speak(_clientId, _clientDialogue, true);
    co_await Engine::Wait::Seconds(0.4);

    if (SceneCharacter* client = _client.Get(); client && _shouldClientLeave) {
        _clientLeaving = true;
        // The exit may finish after this panel is gone, so the callback holds a reference it can
        // test instead of capturing this.
        Engine::ObjectRef<PostDateAnalysisCharactersUI> self(this);
        auto gone = [self] {
            if (auto* panel = self.Get()) panel->LeaveGone();
        };
        const float seconds = client->PlayAnimation(LeaveClip, false, LeaveSpeed);
        // With a walk controller the walk reports its own end; without one, a timer of the clip's
        // length calls gone instead.
        if (auto* walker = client->GetComponent<CharacterWalkController>())
            walker->PlayWalkAnimation(LeaveClip, gone);
        else
            DelayedCall::AfterSeconds(seconds, gone);
        co_await Engine::Wait::Seconds(seconds);
    }

    ShowTip(_clientTip.Get(), _clientId, _clientTipAmount, true);
    OneShotAudio::PlayOneShot("rewards_tip_appear");
    co_await Engine::Wait::Seconds(0.75);

    OneShotAudio::PlayOneShot("rewards_comments_appear");
    if (auto* tip = _candidateTip.Get()) tip->ResetScale();
    Speak(_candidateId, _candidateDialogue, true);
    co_await Engine::Wait::Seconds(0.4);

    ShowTip(_candidateTip.Get(), _candidateId, _candidateTipAmount, true);
    OneShotAudio::PlayOneShot("rewards_tip_appear");
    co_await Engine::Wait::Seconds(1);
}

// A running Show() is not stopped here, so it has to be ended first or it would go on to speak and
// animate again.
void PostDateAnalysisCharactersUI::SkipToEnd() {
    ShowTip(_clientTip.Get(), _clientId, _clientTipAmount, false);
    ShowTip(_candidateTip.Get(), _candidateId, _candidateTipAmount, false);
    Speak(_clientId, _clientDialogue, false);
    Speak(_candidateId, _candidateDialogue, false);
    if (_shouldClientLeave) LeaveGone();
}

} // namespace QOVA
