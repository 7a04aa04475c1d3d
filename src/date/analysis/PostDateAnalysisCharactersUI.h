#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"

namespace QOVA {

class DialoguePlayer;
class SceneCharacter;
class UIPlayerTip;
class UISpeechBubble;

// The client's and the candidate's parting words in their speech bubbles, each followed by the tip
// card under them; a client who has had enough of the agency walks off sadly after speaking.
class PostDateAnalysisCharactersUI : public Engine::Component {
public:
    static constexpr const char* LeaveClip = "characterAnim_exit_sad_postdate";
    static constexpr float LeaveSpeed = 0.75f;

    struct Parts {
        SceneCharacter* client = nullptr;
        SceneCharacter* candidate = nullptr;
        DialoguePlayer* dialoguePlayer = nullptr;
        UIPlayerTip* clientTip = nullptr;
        UIPlayerTip* candidateTip = nullptr;
    };
    void SetParts(const Parts& parts);

    void Setup(int clientTipAmount, int candidateTipAmount, std::string clientDialogue, std::string candidateDialogue,
               bool shouldClientLeave, std::int32_t clientId, std::int32_t candidateId);
    Engine::Routine Show();
    // Both tips shown and both comments in their bubbles at once; a leaving client has gone.
    void SkipToEnd();

    UISpeechBubble* Bubble(std::int32_t characterId) const;
    bool ClientHasLeft() const { return _clientHasLeft; }
    bool ClientLeaving() const { return _clientLeaving; }
    UIPlayerTip* ClientTip() const { return _clientTip.Get(); }
    UIPlayerTip* CandidateTip() const { return _candidateTip.Get(); }

private:
    void Speak(std::int32_t characterId, const std::string& text, bool animate) const;
    void ShowTip(UIPlayerTip* tip, std::int32_t characterId, int coins, bool animate) const;
    void LeaveGone();

    Engine::ObjectRef<SceneCharacter> _client, _candidate;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    Engine::ObjectRef<UIPlayerTip> _clientTip, _candidateTip;
    int _clientTipAmount = 0, _candidateTipAmount = 0;
    std::string _clientDialogue, _candidateDialogue;
    bool _shouldClientLeave = false;
    std::int32_t _clientId = -1, _candidateId = -1;
    bool _clientLeaving = false, _clientHasLeft = false;
};

} // namespace QOVA
