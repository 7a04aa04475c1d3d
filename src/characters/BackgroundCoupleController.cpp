/*
 * Runs the small talk of two diners as a routine that alternates speech, a short pause and
 * sometimes a reaction. StartConversation needs both diners, since the routine uses their pointers
 * unchecked; Hide copes with either one missing.
 */
#include "characters/BackgroundCoupleController.h"

#include "characters/SceneCharacter.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "platform/Log.h"

namespace QOVA {

using VXToolbox::RandomToolbox;

void BackgroundCoupleController::StartConversation() {
    if (!_character1 || !_character2) {
        Platform::Log::Error("[BackgroundCouple] Both diners are needed for a conversation.");
        return;
    }
    // Set before the routine starts, because its loop runs only while this is true.
    _conversationInProgress = true;
    StartRoutine(ConversationRoutine());
}

void BackgroundCoupleController::Hide() {
    for (auto* diner : {_character1, _character2})
        if (diner) diner->GetGameObject()->SetActive(false);
}

Engine::Routine BackgroundCoupleController::ConversationRoutine() {
    // A coin toss picks who opens, after a wait of 0.5 to 1.25 seconds.
    SceneCharacter* speaker = RandomToolbox::RandomBool() ? _character1 : _character2;
    const auto opening = Engine::Wait::Seconds(RandomToolbox::Range(0.5f, 1.25f));
    co_await opening;
    while (_conversationInProgress) {
        const char* speech = SpeechClips[RandomToolbox::RandomBool() ? 0 : 1];
        // PlayAnimation's result serves as the wait in seconds, so the next step follows the clip.
        const auto speaking = Engine::Wait::Seconds(speaker->PlayAnimation(speech, false, 1));
        co_await speaking;
        const auto pause = Engine::Wait::Seconds(RandomToolbox::Range(0.1f, 0.5f));
        co_await pause;
        // The turn passes before the reaction, so the one who just listened reacts and then speaks
        // next.
        speaker = speaker == _character1 ? _character2 : _character1;
        if (RandomToolbox::RandomBool()) {
            // The 6 must match the size of ReactionClips; a larger number could index past its
            // end.
            const char* reaction = ReactionClips[static_cast<std::size_t>(RandomToolbox::Next(6))];
            const auto reacting = Engine::Wait::Seconds(speaker->PlayAnimation(reaction, false, 1));
            co_await reacting;
        }
    }
}

} // namespace QOVA
