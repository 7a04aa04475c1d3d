/*
 * Builds a small dialogue scene under a canvas and gives tests two probes into it, one that
 * presses continue and one that reads the client's bubble. Build returns a TestDialogue by value.
 * Its pointers are plain handles that own nothing, so a copy drives the same scene and is usable
 * only while the engine objects live.
 */
#pragma once
#include <filesystem>
#include <string>

#include "support/screen/ScreenCheck.h"
#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"

namespace MiniGameTest {

// The restaurant's dialogue player as the memory games see it: a client with a bubble, a bare
// rig and an earpiece.
struct TestDialogue {
    QOVA::DialoguePlayer* player = nullptr;
    QOVA::SceneCharacter* client = nullptr;
    QOVA::Earpiece* earpiece = nullptr;
    QOVA::UISpeechBubble* bubble = nullptr;
    QOVA::UIFullscreenButton* continueButton = nullptr;

    // The player's click on the dialogue's continue button; false when it is not up.
    bool Continue() const {
        // Only the button's own active flag is checked, and the click event is then fired
        // directly, with no pointer position or hit test.
        if (!continueButton->GetGameObject()->ActiveSelf()) return false;
        continueButton->Button()->onClick.Invoke();
        return true;
    }

    static TestDialogue Build(Engine::GameObject* canvasObject) {
        TestDialogue d;
        Engine::GameObject* host = Engine::GameObject::Create("Dialogue");
        // The host stays inactive while the player component is added and filled, so it becomes
        // active only once its character list and continue button are set.
        host->SetActive(false);
        d.player = host->AddComponent<QOVA::DialoguePlayer>();
        Engine::GameObject* bubbleObject = Engine::GameObject::Create("ClientBubble", &canvasObject->GetTransform());
        bubbleObject->AddComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({-560, 330});
        d.bubble = QOVA::UIWidgetTemplates::BuildSpeechBubble(*bubbleObject);
        d.client = Engine::GameObject::Create("Client")->AddComponent<QOVA::SceneCharacter>();
        Engine::GameObject* ear = Engine::GameObject::Create("Earpiece", &d.client->GetTransform());
        d.earpiece = ear->AddComponent<QOVA::Earpiece>();
        d.earpiece->earpieceObject = Engine::GameObject::Create("Prop", &ear->GetTransform());
        d.earpiece->earpieceObject->SetActive(false);
        QOVA::ConversationCharacter entry;
        entry.Identifier = "client";
        entry.SpeechBubble = d.bubble;
        entry.SceneCharacter = d.client;
        d.player->conversationCharacters.push_back(entry);
        Engine::GameObject* next = Engine::GameObject::Create("Continue", &canvasObject->GetTransform());
        next->AddComponent<Engine::UI::RectTransform>()->Stretch();
        // Alpha 0 keeps the stretched image invisible, so it covers nothing in a screenshot.
        next->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
        next->AddComponent<Engine::UI::Button>();
        d.continueButton = next->AddComponent<QOVA::UIFullscreenButton>();
        next->SetActive(false);
        d.player->continueButton = d.continueButton;
        host->SetActive(true);
        return d;
    }
    // What the client's bubble says now; empty while it is hidden.
    std::string Said() const {
        // A hidden bubble may still hold its last line, so its label is not read. A bubble without
        // a label also gives an empty string, so a caller cannot tell the two apart.
        if (!bubble->GetGameObject()->ActiveSelf() || !bubble->SpeechText()) return {};
        return bubble->SpeechText()->Text();
    }
};

inline void SaveShot(const std::string& name) {
    QOVATest::Screen::Shot(name);
}

} // namespace MiniGameTest
