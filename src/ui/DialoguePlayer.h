#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/SceneCharacter.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

// One person of a scene who can speak, with the bubble placed over them; no scene character for
// a voice without a body.
struct ConversationCharacter {
    std::string Identifier = "client";
    Engine::ObjectRef<UISpeechBubble> SpeechBubble;
    Engine::ObjectRef<QOVA::SceneCharacter> SceneCharacter;

    std::shared_ptr<Model::Character> Character() const;
};

// Shows the lines of a scene's speakers as speech, thought or floating captions, and waits for
// the player to continue when asked.
class DialoguePlayer : public Engine::Component {
public:
    static constexpr float ContinueDelay = 0.35f;

    std::vector<ConversationCharacter> conversationCharacters;
    Engine::ObjectRef<UIFullscreenButton> continueButton;

    void DoLine(const std::string& characterIdentifier, const std::string& text, bool isSpeech,
                std::function<void()> onContinue = {});
    void DoLine(const ConversationCharacter* conversationCharacter, const std::string& text, bool isSpeech,
                std::function<void()> onContinue = {});
    ConversationCharacter* GetConversationCharacter(const std::string& characterIdentifier);
    ConversationCharacter* GetConversationCharacterByGameID(std::int32_t characterGameID);
    void UnassignCharacterFromSceneCharacterByGameID(std::int32_t characterGameID);
    void HideAllCharacters(bool ignoreClient, bool ignoreCandidate);
    void HideAllSpeech();

protected:
    void Awake() override { HideAllSpeech(); }

private:
    ConversationCharacter* FindByGameID(std::int32_t id);
};

} // namespace QOVA
