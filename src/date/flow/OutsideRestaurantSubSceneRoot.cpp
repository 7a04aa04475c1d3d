/*
 * Runs a street scene from load to finish. SceneLoaded prepares the story manager with its
 * handlers and starts loading the background; IsLoaded turns true once OnBackgroundLoaded has run.
 * SceneBegin then loads the root story, which starts itself when ready, and OnStoryEnded moves the
 * date to its next screen. Subclasses supply the story name and background address, and may add
 * prototype handlers and work for the story's end.
 */
#include "date/flow/OutsideRestaurantSubSceneRoot.h"

#include "characters/SceneCharacter.h"
#include "core/helpers/SceneNodeHandler.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "date/flow/DateNodeHandler.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateStandAlone.h"
#include "date/flow/LocalisedPlaylistNodeValidation.h"
#include "date/flow/StreetBackground.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "ui/DialoguePlayer.h"

namespace QOVA {

OutsideRestaurantSubSceneRoot::OutsideRestaurantSubSceneRoot()
    : storyManager(std::make_unique<OrvaData::StoryManager>()) {}

// Defined here because the header only forward-declares StoryManager, and the unique_ptr needs the
// full type to delete it.
OutsideRestaurantSubSceneRoot::~OutsideRestaurantSubSceneRoot() = default;

void OutsideRestaurantSubSceneRoot::SetOutsideParts(const Parts& parts) {
    _sceneNodeHandlers.clear();
    for (auto* handler : parts.sceneNodeHandlers) _sceneNodeHandlers.emplace_back(handler);
    _clientCharacter = parts.clientCharacter;
    _dialoguePlayer = parts.dialoguePlayer;
    _sceneParentGO = parts.sceneParentGO;
    _restaurants = parts.restaurants;
}

Model::DateVenue OutsideRestaurantSubSceneRoot::GetDateVenue() const {
    const auto& state = Model::GameState::Current();
    return state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown;
}

// The base knows no prototype nodes, so unless a subclass overrides this, each named node goes on
// to the debug chooser.
OrvaData::PrototypeNodeHandler OutsideRestaurantSubSceneRoot::GetPrototypeNodeHandler(OrvaData::StoryContext&,
                                                                                     const std::string&) {
    return nullptr;
}

void OutsideRestaurantSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    storyManager->Init();
    LocalisedPlaylistNodeValidation::Install(*storyManager);
    DateNodeHandler().Setup(*storyManager);
    for (auto& handler : _sceneNodeHandlers)
        if (auto* h = handler.Get()) h->Setup(*storyManager);

    // The load may finish after this scene is gone, so the completion callback goes through a
    // reference and does nothing if the root no longer exists.
    Engine::ObjectRef<OutsideRestaurantSubSceneRoot> self(this);
    StreetBackground::Load(
        _restaurants, GetDateVenue(), [this](const RestaurantAsset& asset) { return GetBackgroundAsset(asset); },
        _sceneParentGO.Get(), "street background", [self](Engine::GameObject* background) {
            if (auto* root = self.Get()) root->OnBackgroundLoaded(background);
        });
    if (auto* client = _clientCharacter.Get()) {
        const auto& state = Model::GameState::Current();
        if (state && state->Client()) client->Setup(state->Client());
    }
}

void OutsideRestaurantSubSceneRoot::OnBackgroundLoaded(Engine::GameObject* background) {
    _background = background;
    if (background) {
        background->SetActive(true);
        const auto& state = Model::GameState::Current();
        // Without a state or a date the weather counts as good.
        bool badWeather = state && state->Date && !state->Date->IsGoodWeather;
        // Reflections are only ever switched on here, so the background template must carry them
        // inactive for good weather to show none.
        if (badWeather)
            for (auto* sprite : background->GetComponentsInChildren<Engine::SpriteRenderer>(true))
                if (sprite->GetGameObject()->Name() == "reflection") sprite->GetGameObject()->SetActive(true);
    }
    // Set even when no background came back, so a failed load leaves the street empty but does not
    // keep IsLoaded false.
    _hasLoadedBackground = true;
}

void OutsideRestaurantSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    // Runs before StoryName is read, so a subclass's debug set-up can still affect which story is
    // chosen.
    SceneBeginDebugRun();
    const std::string name = StoryName();
    _rootStory = storyManager->LoadRootStory(name);
    Engine::ObjectRef<OutsideRestaurantSubSceneRoot> self(this);
    _rootStory->onStoryLoaded = [name](OrvaData::StoryContext& context, bool loaded) {
        if (!loaded) {
            Platform::Log::Error("Failed to load story: " + name);
            return;
        }
        Platform::Log::Message("Playing story: " + name);
        const auto& state = Model::GameState::Current();
        // The variables are set before Start so that the first node can already use them. They
        // hold the ID as text, for example "12" for ID 12, and stay unset when that person is
        // missing.
        if (state && state->Client()) context.SetReferenceVariable("client", std::to_string(state->Client()->ID()));
        if (state && state->Candidate())
            context.SetReferenceVariable("candidate", std::to_string(state->Candidate()->ID()));
        context.Start();
    };
    _rootStory->StoryEnded.Add([self](OrvaData::StoryContext&) {
        if (auto* root = self.Get()) root->OnStoryEnded();
    });
    // Node types without a handler of their own are passed through by their first output, so the
    // story does not stop at them.
    _rootStory->DefaultNodeHandler = &OrvaData::StoryContext::FollowFirstOutput;
    _rootStory->RegisterNodeHandler("prototype", [self](OrvaData::StoryContext& context) {
        if (auto* root = self.Get()) root->ProcessPrototypeNode(context);
    });
}

void OutsideRestaurantSubSceneRoot::ProcessPrototypeNode(OrvaData::StoryContext& context) {
    const OrvaData::Json* nameValue = context.GetValueFromCurrentNodeOrInputs("nodeName", true);
    if (!nameValue) return;
    std::string name = OrvaData::StoryJson::AsString(nameValue);
    // A handler that is found takes the node over completely, including moving the story on; the
    // chooser sees only nodes without one.
    if (auto handler = GetPrototypeNodeHandler(context, name)) {
        handler(context, name);
        return;
    }
    _debugNodeHandler.Offer(*this, context, name);
}

void OutsideRestaurantSubSceneRoot::OnStoryEnded() {
    Platform::Log::Message("The story has ended");
    // The subclass finishes its own updates first, because GoToNextScreen may leave this scene.
    // Without a date scene root the story just ends here.
    UpdateAfterStoryEnded();
    DateSceneRoot* date = nullptr;
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void OutsideRestaurantSubSceneRoot::CreateTestData() {
    const auto& state = Model::GameState::Current();
    // A state that already has a client is left untouched, so test data never replaces a real
    // date.
    if (!state || state->Client()) return;
    DateStandAlone::MakeMissingCouple();
    DateStandAlone::StartDate();
}

} // namespace QOVA
