/*
 * Builds a small scene with a camera and two characters, then plays one story in it and logs what
 * happens. Register describes the scene and passes the characters to Setup; Begin prepares the
 * story manager, waits for the data systems if there are any, dresses both characters and calls
 * LoadStory. LoadStory hooks this component's handlers to the new story, and from there the story
 * drives the code: loaded, default node, prototype node, ended. The callbacks hold an ObjectRef
 * instead of a bare pointer, since they can run after the component is destroyed.
 */
#include "tools/dev/OrvaDataTestScene.h"

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/story/StoryContext.h"
#include "date/flow/LocalisedPlaylistNodeValidation.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/input/InputControl.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/OrvaDataSystemsManager.h"
#include "tools/dev/DevSceneRoot.h"

namespace QOVA::Tools {

void OrvaDataTestScene::Register() {
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(SceneName, scene);
        root->AddComponent<DevSceneRoot>();
        auto* camera = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
        camera->orthographicSize = 2.6f;
        camera->backgroundColor = Platform::Color(0.93f, 0.88f, 0.8f);
        camera->GetTransform().SetPosition({0, 1.9f, -10});
        camera->SetMain(true);
        auto* client = SceneCharacterBuilder::Create(&root->GetTransform(), "Client");
        client->GetTransform().SetLocalPosition({-1.6f, 0, 0});
        auto* candidate = SceneCharacterBuilder::Create(&root->GetTransform(), "Candidate");
        candidate->GetTransform().SetLocalPosition({1.6f, 0, 0});
        auto* component = root->AddComponent<OrvaDataTestScene>();
        // Begin relies on this name and on the characters given to Setup: LoadStory returns at
        // once on an empty name, and CreateRandomCharacter skips a null character.
        component->storyToLoad = DefaultStory;
        component->Setup(client, candidate);
    });
}

void OrvaDataTestScene::Setup(SceneCharacter* client, SceneCharacter* candidate) {
    _clientCharacter = client;
    _candidateCharacter = candidate;
}

void OrvaDataTestScene::Begin() {
    // Begin is public and Start calls it too, so the flag makes a second call do nothing; the
    // manager is initialised and the validation installed once per component.
    if (_begun) return;
    _begun = true;
    _storyManager.Init();
    LocalisedPlaylistNodeValidation::Install(_storyManager);
    Engine::ObjectRef<OrvaDataTestScene> self(this);
    auto begin = [self] {
        auto* scene = self.Get();
        if (!scene) return;
        scene->CreateRandomCharacter(scene->Client());
        scene->CreateRandomCharacter(scene->Candidate());
        scene->LoadStory();
    };
    // Opened on its own, with no start-up to wait for, the scene uses the data it has.
    if (OrvaDataSystemsManager::Instance())
        OrvaDataSystemsManager::CallbackAfterInitialised(begin);
    else
        begin();
}

// Makes a new person on each call and gives it to the character, so pressing C or V replaces the
// person shown. The id comes from the game state; with no current state, as when the scene is
// opened on its own, it is 0.
void OrvaDataTestScene::CreateRandomCharacter(SceneCharacter* character) {
    if (!character) return;
    const auto& state = Model::GameState::Current();
    auto person = Model::Character::Create(state ? state->GenerateID() : 0);
    Model::CharacterCreator::SetupRandomCharacter(*person, false);
    character->Setup(person);
}

// Also serves as the replay: S calls it again, and the new story takes the old one's place in
// `_story`. An empty name returns before anything is touched, so the current story stays.
void OrvaDataTestScene::LoadStory() {
    if (storyToLoad.empty()) return;
    Engine::ObjectRef<OrvaDataTestScene> self(this);
    // Set on the manager before the root story is requested, so it is already in place while that
    // story loads.
    _storyManager.onChildStoryLoaded = [self](OrvaData::StoryContext& parent, OrvaData::StoryContext& child) {
        if (auto* scene = self.Get()) scene->OnChildStoryLoaded(parent, child);
    };
    _story = _storyManager.LoadRootStory(storyToLoad);
    // With no story returned there is nothing to hook, and `_story` is left null, so Story() gives
    // null as well.
    if (!_story) return;
    _story->onStoryLoaded = [self](OrvaData::StoryContext& context, bool loaded) {
        if (auto* scene = self.Get()) scene->OnStoryLoaded(context, loaded);
    };
    _story->StoryEnded.Add([self](OrvaData::StoryContext& context) {
        if (auto* scene = self.Get()) scene->OnStoryEnded(context);
    });
    // The result tells the engine whether the node was dealt with; once the component is gone the
    // answer is false.
    _story->DefaultNodeHandler = [self](OrvaData::StoryContext& context) {
        auto* scene = self.Get();
        return scene && scene->OnHandleDefaultStoryNode(context);
    };
    _story->RegisterNodeHandler("prototype", [self](OrvaData::StoryContext& context) {
        if (auto* scene = self.Get()) scene->PrototypeHandler(context);
    });
}

// Playback starts here and not in LoadStory, because the graph has to be loaded first. A failed
// load is logged and the story is not started.
void OrvaDataTestScene::OnStoryLoaded(OrvaData::StoryContext& context, bool loaded) {
    if (!loaded) {
        Platform::Log::Error("Failed to load story: " + storyToLoad);
        return;
    }
    Platform::Log::Message("Playing story: " + storyToLoad);
    context.Start();
}

void OrvaDataTestScene::OnStoryEnded(OrvaData::StoryContext&) { Platform::Log::Message("The story has ended"); }

bool OrvaDataTestScene::OnHandleDefaultStoryNode(OrvaData::StoryContext& context) {
    Platform::Log::Message("default node handler for " + context.CurrentNode().DefinitionKey());
    const OrvaData::Json* outputs = context.CurrentNode().OutputsData();
    if (!outputs || !outputs->is_object() || outputs->empty()) return false;
    // The first output that moves the story on; a node with values only is left to the engine.
    for (const auto& [name, output] : outputs->items()) {
        // With outputs {"score": {"type": "int"}, "next": {"type": "flow"}}, "score" is passed
        // over and the story leaves through "next". An output that is not an object, or has no
        // type, counts as no match.
        const OrvaData::Json* type = output.is_object() ? OrvaData::StoryJson::Find(output, "type") : nullptr;
        if (type && OrvaData::StoryJson::AsString(type) == "flow") {
            context.GoToNamedOutput(name);
            return true;
        }
    }
    return false;
}

// Logs the node and takes no output, so the story stays on it. A node without a nodeName is logged
// with a blank name.
void OrvaDataTestScene::PrototypeHandler(OrvaData::StoryContext& context) {
    const OrvaData::Json* name = context.GetValueFromCurrentNodeOrInputs("nodeName", false);
    context.LogInfo("Prototype node " + (name ? OrvaData::StoryJson::AsString(name) : std::string()) + " to be handled.");
}

void OrvaDataTestScene::Update() {
    auto* keyboard = Engine::Keyboard::Current();
    if (!keyboard) return;
    // A key the keyboard does not offer comes back null and counts as not pressed.
    auto pressed = [keyboard](const char* key) {
        auto* control = keyboard->Key(key);
        return control && control->WasPressedThisFrame();
    };
    // One action per frame: if several of these keys go down together, S wins over C, and C over
    // V.
    if (pressed("s"))
        LoadStory();
    else if (pressed("c"))
        CreateRandomCharacter(Client());
    else if (pressed("v"))
        CreateRandomCharacter(Candidate());
}

} // namespace QOVA::Tools
