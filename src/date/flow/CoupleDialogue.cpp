/*
 * Assembles a DialoguePlayer under the root and its bubbles and tap area on the canvas, then
 * returns the player ready to be given lines.
 */
#include "date/flow/CoupleDialogue.h"

#include "engine/GameObject.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

DialoguePlayer* CoupleDialogue::Build(Engine::GameObject* root, Engine::GameObject* canvas,
                                      SceneCharacter* const people[2], const Platform::Vector2 bubbleAt[2]) {
    auto* dialogue = Engine::GameObject::Create("DialoguePlayer", &root->GetTransform())->AddComponent<DialoguePlayer>();
    // Index 0 is the client and 1 the candidate in both arrays, so each needs two entries;
    // swapping them in one array alone would put a person's lines in the other's bubble.
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* bubble =
            MiniGameUi::Rect(canvas, i == 0 ? "ClientBubble" : "CandidateBubble", bubbleAt[i], {10, 10})->GetGameObject();
        ConversationCharacter entry;
        entry.Identifier = i == 0 ? "client" : "candidate";
        entry.SpeechBubble = UIWidgetTemplates::BuildSpeechBubble(*bubble);
        entry.SceneCharacter = people[i];
        dialogue->conversationCharacters.push_back(entry);
    }
    UIFullscreenButton* continueButton = AppearanceGameKit::FullscreenTap(canvas, "ContinueButton");
    continueButton->GetGameObject()->AddComponent<UISelectableCandidate>();
    // Starts hidden, so the full-screen area takes no taps before a line needs one; the player
    // holds it from here on.
    continueButton->GetGameObject()->SetActive(false);
    dialogue->continueButton = continueButton;
    return dialogue;
}

} // namespace QOVA
