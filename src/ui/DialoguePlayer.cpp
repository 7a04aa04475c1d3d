/*
 * Finds a scene's speakers by identifier or game ID and shows their lines in their speech bubbles.
 * DoLine picks the bubble style, then, if given a callback, brings up the continue button after a
 * short delay. A click on it hides all speech and the button before the callback runs, so the
 * callback can start the next line directly.
 */
#include "ui/DialoguePlayer.h"

#include "core/helpers/DelayedCall.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "model/characters/Character.h"
#include "platform/Log.h"

namespace QOVA {

// An entry without a scene character, or whose scene character has no model assigned, gives null.
std::shared_ptr<Model::Character> ConversationCharacter::Character() const {
    return SceneCharacter ? SceneCharacter->Character() : nullptr;
}

void DialoguePlayer::DoLine(const std::string& characterIdentifier, const std::string& text, bool isSpeech,
                            std::function<void()> onContinue) {
    DoLine(GetConversationCharacter(characterIdentifier), text, isSpeech, std::move(onContinue));
}

void DialoguePlayer::DoLine(const ConversationCharacter* conversationCharacter, const std::string& text, bool isSpeech,
                            std::function<void()> onContinue) {
    // An unknown speaker ends the call here, so no continue button is set up and onContinue does
    // not run.
    if (!conversationCharacter) return;
    if (UISpeechBubble* bubble = conversationCharacter->SpeechBubble.Get()) {
        if (!conversationCharacter->SceneCharacter)
            bubble->Floating(text, true, false);
        else if (isSpeech)
            bubble->Speech(text, true, false);
        else
            bubble->Thought(text, true, false);
    }
    // Without a callback the line simply stays up and the continue button is left as it was.
    if (!continueButton || !onContinue) return;
    // The delayed call and the click both run after this method has returned, so they hold
    // references that can be tested instead of raw pointers.
    Engine::ObjectRef<UIFullscreenButton> button = continueButton;
    Engine::ObjectRef<DialoguePlayer> self(this);
    DelayedCall::AfterSeconds(ContinueDelay, [button, self, onContinue] {
        if (!button || !self) return;
        button->GetGameObject()->SetActive(true);
        button->AssignOnClick([self, onContinue] {
            // Has to come before onContinue: a callback that shows the next line would otherwise
            // have its bubble hidden at once.
            if (self) self->HideAllSpeech();
            onContinue();
        });
    });
}

ConversationCharacter* DialoguePlayer::GetConversationCharacter(const std::string& characterIdentifier) {
    // The first matching entry wins. The pointer leads into conversationCharacters and may dangle
    // once entries are added or removed.
    for (auto& entry : conversationCharacters)
        if (VXToolbox::StringToolbox::Compare(entry.Identifier, characterIdentifier)) return &entry;
    Platform::Log::Warning("Can't find conversation character in the scene with an identifier of " +
                           characterIdentifier + ".");
    return nullptr;
}

// The silent search, for callers to whom a missing character is no surprise;
// GetConversationCharacterByGameID adds the warning.
ConversationCharacter* DialoguePlayer::FindByGameID(std::int32_t id) {
    for (auto& entry : conversationCharacters) {
        auto character = entry.Character();
        if (character && character->ID() == id) return &entry;
    }
    return nullptr;
}

ConversationCharacter* DialoguePlayer::GetConversationCharacterByGameID(std::int32_t characterGameID) {
    ConversationCharacter* entry = FindByGameID(characterGameID);
    if (!entry)
        Platform::Log::Warning("Can't find conversation character in the scene with a game ID of " +
                               std::to_string(characterGameID) + ".");
    return entry;
}

void DialoguePlayer::UnassignCharacterFromSceneCharacterByGameID(std::int32_t characterGameID) {
    // FindByGameID matches only entries whose scene character has a model, so SceneCharacter is
    // set here.
    if (ConversationCharacter* entry = FindByGameID(characterGameID)) entry->SceneCharacter->Setup(nullptr);
}

void DialoguePlayer::HideAllCharacters(bool ignoreClient, bool ignoreCandidate) {
    for (auto& entry : conversationCharacters) {
        // Voices without a body have nothing to hide. Their captions are left to HideAllSpeech.
        if (!entry.SceneCharacter) continue;
        if (ignoreClient && entry.Identifier == "client") continue;
        if (ignoreCandidate && entry.Identifier == "candidate") continue;
        entry.SceneCharacter->GetGameObject()->SetActive(false);
    }
}

void DialoguePlayer::HideAllSpeech() {
    for (auto& entry : conversationCharacters)
        if (entry.SpeechBubble) entry.SpeechBubble->Hide(false);
    if (continueButton) continueButton->GetGameObject()->SetActive(false);
}

} // namespace QOVA
