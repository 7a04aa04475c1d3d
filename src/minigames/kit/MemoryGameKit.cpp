/*
 * Assembles small widgets, a dialogue stage and a few game state helpers on top of the shared
 * interface builders. The widget functions create objects under the given parent and return the
 * component that drives them; several come back switched off, so the caller decides when they
 * appear. BuildStandaloneScene makes an inactive root with a canvas and has BuildDialogueStage
 * fill it with a camera, a client rig and a dialogue player. EnsureClient must run before
 * SetupClient, which puts the game state's client on that rig. The helpers that read the current
 * game state test for it first, so they can be called without one.
 */
#include "minigames/kit/MemoryGameKit.h"

#include <algorithm>

#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIResultLabel.h"
#include "ui/UIStrikesDisplay.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA::MemoryGameKit {

using Engine::GameObject;

Engine::UI::RectTransform* Rect(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                Platform::Vector2 size) {
    return MiniGameUi::Rect(parent, name, position, size);
}

Engine::UI::Label* Text(GameObject* parent, const std::string& name, Platform::Vector2 position, Platform::Vector2 size,
                        float fontSize, Platform::Color colour, bool bold) {
    auto* label = MiniGameUi::Text(parent, name, position, size, fontSize, colour);
    label->bold = bold;
    return label;
}

Engine::UI::Image* Panel(GameObject* parent, const std::string& name, Platform::Vector2 position,
                         Platform::Vector2 size, Platform::Color colour) {
    return MiniGameUi::Panel(parent, name, position, size, colour);
}

// Two nested panels make the bordered look: the frame in the edge colour is 12 larger each way
// than the face, so a 200 by 80 button gets a 212 by 92 frame. The size passed in is that of the
// face, not of the whole button.
UIButton* Button(GameObject* parent, const std::string& name, Platform::Vector2 position, Platform::Vector2 size,
                 Platform::Color fill, Platform::Color edge, float fontSize) {
    Engine::UI::Image* frame = Panel(parent, name, position, {size.x + 12, size.y + 12}, edge);
    GameObject* object = frame->GetGameObject();
    Engine::UI::Image* face = Panel(object, name + "Face", {0, 0}, size, fill);
    // The face covers most of the frame, so it must not catch the pointer itself; the button
    // components sit on the frame.
    face->raycastTarget = false;
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UIButton>();
    // Scaling is given the whole frame, animation only the face. The caption is a child of the
    // face and so moves with it.
    button->SetScaleParent(Engine::UI::RectTransform::Of(object));
    button->SetAnimateParent(Engine::UI::RectTransform::Of(face->GetGameObject()));
    auto* label = Text(face->GetGameObject(), name + "Label", {0, 0}, size, fontSize, {0.1f, 0.1f, 0.15f, 1}, true);
    button->SetLabel(label);
    return button;
}

UICheatButton* CheatButton(GameObject* parent, Platform::Vector2 position) {
    UICheatButton* cheat = MiniGameUi::HintButton(parent, "CheatButton", position, {260, 100});
    cheat->GetGameObject()->SetActive(false);
    return cheat;
}

// Reuses a group already on the object, so repeated calls give the same one and never add a
// second.
Engine::UI::CanvasGroup* Group(GameObject* object) {
    auto* group = object->GetComponent<Engine::UI::CanvasGroup>();
    return group ? group : object->AddComponent<Engine::UI::CanvasGroup>();
}

BelvyMessageTitle* Title(GameObject* parent, Platform::Vector2 position) {
    GameObject* holder = Rect(parent, "BelvyMessageTitle", position, {10, 10})->GetGameObject();
    BelvyMessageTitle* title = UIWidgetTemplates::BuildBelvyMessageTitle(*holder);
    // The banner hangs from the top edge; the position is taken from there.
    Engine::UI::RectTransform::Of(holder)->SetAnchoredPosition(position);
    holder->SetActive(false);
    return title;
}

BelvyMessageMultilineTitle* MultilineTitle(GameObject* parent, Platform::Vector2 position) {
    GameObject* holder = Rect(parent, "BelvyMessageMultilineTitle", position, {10, 10})->GetGameObject();
    BelvyMessageMultilineTitle* title = UIWidgetTemplates::BuildBelvyMessageMultilineTitle(*holder);
    Engine::UI::RectTransform::Of(holder)->SetAnchoredPosition(position);
    holder->SetActive(false);
    return title;
}

// Both captions lie on the same spot and start hidden, as does the root. Their texts are looked up
// once, here, in the language current at build time.
UIResultLabel* ResultLabel(GameObject* parent, Platform::Vector2 position) {
    GameObject* root = Rect(parent, "ResultLabel", position, {600, 160})->GetGameObject();
    auto verdict = [&](const std::string& name, const std::string& caption, Platform::Color colour) {
        Engine::UI::RectTransform* rect = Rect(root, name, {0, 0}, {600, 160});
        Text(rect->GetGameObject(), name + "Label", {0, 0}, {600, 160}, 110, colour, true)->SetText(caption);
        rect->GetGameObject()->SetActive(false);
        return rect;
    };
    Engine::UI::RectTransform* wrong = verdict("Wrong", Model::GameText::GetString("#minigameResultWrong"), {0.95f, 0.25f, 0.25f, 1});
    Engine::UI::RectTransform* correct = verdict("Correct", Model::GameText::GetString("#minigameResultCorrect"), {0.3f, 0.9f, 0.35f, 1});
    auto* label = root->AddComponent<UIResultLabel>();
    // The wrong caption goes first. Both arguments have the same type, so the compiler would not
    // notice a swap.
    label->SetRectangles(wrong, correct);
    root->SetActive(false);
    return label;
}

// Stretched over its parent, with a fully transparent image as the button's graphic. It is
// returned inactive and takes no taps until the caller activates it.
UIFullscreenButton* FullscreenButton(GameObject* parent) {
    Engine::UI::RectTransform* rect = Rect(parent, "FullscreenButton", {0, 0}, {0, 0});
    rect->Stretch();
    GameObject* object = rect->GetGameObject();
    object->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UIFullscreenButton>();
    object->SetActive(false);
    return button;
}

// Marks stand 110 apart. The caption is as wide as the row but at least 260, so two marks (220)
// get 260 and three get 330.
UIStrikesDisplay* Strikes(GameObject* parent, Platform::Vector2 position, int marks, const std::string& caption) {
    GameObject* root = Rect(parent, "StrikesDisplay", position, {marks * 110.0f, 110})->GetGameObject();
    Panel(root, "CaptionBacking", {0, 88}, {std::max(marks * 110.0f, 260.0f), 56}, {0.15f, 0.1f, 0.15f, 0.85f})
        ->raycastTarget = false;
    Text(root, "Caption", {0, 88}, {std::max(marks * 110.0f, 260.0f), 56}, 34, {1, 0.9f, 0.9f, 1}, true)
        ->SetText(caption);
    std::vector<GameObject*> holders, shown;
    for (int i = 0; i < marks; ++i) {
        // Centres the row on the root: three marks land at -110, 0 and 110, two at -55 and 55.
        const float x = (static_cast<float>(i) - (marks - 1) * 0.5f) * 110;
        Engine::UI::Image* holder = Panel(root, "Holder" + std::to_string(i + 1), {x, 0}, {90, 90}, {1, 1, 1, 0.85f});
        holder->raycastTarget = false;
        Engine::UI::Label* cross = Text(holder->GetGameObject(), "Strike", {0, 0}, {90, 90}, 80, {0.85f, 0.1f, 0.1f, 1},
                                        true);
        cross->SetText("X");
        // The holders stay visible from the start; only the crosses begin hidden.
        cross->GetGameObject()->SetActive(false);
        holders.push_back(holder->GetGameObject());
        shown.push_back(cross->GetGameObject());
    }
    auto* display = root->AddComponent<UIStrikesDisplay>();
    // Both lists are filled in the same pass, so equal indices mean the same mark, left to right.
    display->SetMarks(holders, shown);
    return display;
}

DialogueStage BuildDialogueStage(GameObject* sceneRoot, GameObject* canvasObject) {
    DialogueStage stage;
    auto* camera = GameObject::Create("Camera", &sceneRoot->GetTransform())->AddComponent<Engine::Camera>();
    camera->orthographicSize = 3.2f;
    camera->backgroundColor = Platform::Color(0.35f, 0.22f, 0.2f);
    camera->GetTransform().SetPosition({0, 2.2f, -10});
    camera->SetMain(true);
    stage.client = SceneCharacterBuilder::Create(&sceneRoot->GetTransform(), "Client");
    stage.client->GetTransform().SetPosition({-4.2f, 0, 0});
    GameObject* earpieceObject = GameObject::Create("Earpiece", &stage.client->GetTransform());
    stage.earpiece = earpieceObject->AddComponent<Earpiece>();
    GameObject* prop = GameObject::Create("EarpieceProp", &earpieceObject->GetTransform());
    stage.earpiece->earpieceObject = prop;
    prop->SetActive(false);

    GameObject* dialogueObject = GameObject::Create("DialoguePlayer", &sceneRoot->GetTransform());
    // Kept inactive while its characters and continue button are filled in; it is switched on as
    // the last step, so it never runs half set up.
    dialogueObject->SetActive(false);
    stage.dialogue = dialogueObject->AddComponent<DialoguePlayer>();
    GameObject* bubbleObject = Rect(canvasObject, "ClientBubble", {-560, 330}, {10, 10})->GetGameObject();
    ConversationCharacter client;
    // SetupClient finds this entry by the same identifier, so the two strings must stay equal.
    client.Identifier = "client";
    client.SpeechBubble = UIWidgetTemplates::BuildSpeechBubble(*bubbleObject);
    client.SceneCharacter = stage.client;
    // The list stores a copy, so the bubble and rig have to be set before this line.
    stage.dialogue->conversationCharacters.push_back(client);
    UIFullscreenButton* next = FullscreenButton(canvasObject);
    next->GetGameObject()->SetName("DialogueContinue");
    stage.dialogue->continueButton = next;
    dialogueObject->SetActive(true);
    return stage;
}

StandaloneScene BuildStandaloneScene(Engine::Scene& scene, const char* name) {
    StandaloneScene built;
    built.root = GameObject::Create(name, scene);
    // Switched off before anything is built beneath it, so no part becomes active in an unfinished
    // scene. The caller activates the root.
    built.root->SetActive(false);
    built.canvas = MiniGameStandAlone::Canvas(built.root);
    built.stage = BuildDialogueStage(built.root, built.canvas);
    return built;
}

// Keeps a client that is already there. With no current state it does nothing.
void EnsureClient() {
    const auto& state = Model::GameState::Current();
    if (state && !state->Client()) state->SetClient(MakeRandomCharacter());
}

// Returns the dialogue's entry even when the rig could not be set up for lack of a rig, state or
// client. Null means no dialogue or no such entry.
ConversationCharacter* SetupClient(DialoguePlayer* dialogue) {
    const auto& state = Model::GameState::Current();
    ConversationCharacter* client = dialogue ? dialogue->GetConversationCharacter("client") : nullptr;
    if (client && client->SceneCharacter && state && state->Client()) client->SceneCharacter->Setup(state->Client());
    return client;
}

// The new character's id comes from the game state, hence null when there is none.
std::shared_ptr<Model::Character> MakeRandomCharacter() {
    const auto& state = Model::GameState::Current();
    if (!state) return nullptr;
    auto character = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*character, false);
    return character;
}

// Without services the callback runs at once, before this function returns, so callers must finish
// their own setup first. An empty callback is skipped on that path.
void ShowTutorialThen(const std::string& key, std::function<void()> then) {
    if (IMiniGameServices* services = MiniGameServices::Current()) {
        services->ShowTutorial(key, std::move(then));
        return;
    }
    if (then) then();
}

// Needs a current date and otherwise reports nothing. A null player stands for the game state's
// own.
void ReportSuccess(const std::string& key, Model::Player* player) {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Date) return;
    state->Date->ReportMinigameSuccess(key, player ? *player : state->Player);
}

// Tries the key for the voice, then the key with "a" added, then the bare key. For "#hello" with
// no text for its voice variant, "#helloa" is used if it has text, otherwise "#hello". An empty
// key gives an empty text.
std::string VoicedText(const std::string& key, Model::VoiceType voice) {
    if (key.empty()) return {};
    std::string voiced = Model::GameText::ConvertKeyForVoiceType(key, voice);
    if (!Model::GameText::GetStringOrNull(voiced)) {
        // Content often writes one variant only; the plain line beats showing a raw key.
        const std::string first = key + "a";
        voiced = Model::GameText::GetStringOrNull(first) ? first : key;
    }
    return Model::GameText::GetStringAndReplaceSymbols(voiced);
}

// Falls back to the normal voice when there is no entry or the entry has no person yet.
Model::VoiceType VoiceOf(const ConversationCharacter* character) {
    if (!character) return Model::VoiceType::Normal;
    auto person = character->Character();
    return person ? person->SpeechVoice : Model::VoiceType::Normal;
}

// BuildDialogueStage hangs the earpiece on a child object of the rig, so the search goes through
// the children. A null character gives null.
Earpiece* FindEarpiece(SceneCharacter* character) {
    return character ? character->GetComponentInChildren<Earpiece>(true) : nullptr;
}

} // namespace QOVA::MemoryGameKit
