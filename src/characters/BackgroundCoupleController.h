#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace QOVA {

class SceneCharacter;

// Two diners at another table who chat among themselves while the date goes on. Their draws are
// the ordinary ones, so the chatter never shifts the date's replayable sequence.
class BackgroundCoupleController : public Engine::Component {
public:
    static constexpr std::array<const char*, 2> SpeechClips = {"characterAnim_agreeing01_speech",
                                                               "characterAnim_thinking_speech"};
    static constexpr std::array<const char*, 6> ReactionClips = {"characterAnim_RPS_paper", "characterAnim_rollsEyes",
                                                                 "characterAnim_shocked01", "characterAnim_indifferent",
                                                                 "characterAnim_happy01",   "characterAnim_awkward01"};

    void SetCharacters(SceneCharacter* first, SceneCharacter* second) {
        _character1 = first;
        _character2 = second;
    }
    SceneCharacter* Character1() const { return _character1; }
    SceneCharacter* Character2() const { return _character2; }
    bool ConversationInProgress() const { return _conversationInProgress; }

    void StartConversation();
    // The couple has left; the chatter itself runs on until its object goes.
    void Hide();

private:
    Engine::Routine ConversationRoutine();

    SceneCharacter* _character1 = nullptr;
    SceneCharacter* _character2 = nullptr;
    bool _conversationInProgress = false;
};

} // namespace QOVA
