/*
 * Shared base of the date's dilemma stories: it loads their assets, supplies their node operations
 * and offers helpers for reaching the restaurant, the couple and the story's variables. Loading
 * starts once in OnSceneLoaded, and each finished load passes through OnLoadFinished, the last of
 * which announces that the dependencies are ready. Callbacks that may fire late hold weak
 * references to the handler or the story, and do nothing when the target is gone.
 */
#include "date/dilemmas/DatingDilemmaStoryHandler.h"

#include <charconv>

#include "core/helpers/ISceneLoadedCallback.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "date/conversation/StoryHandlerChoiceBubbleHelper.h"
#include "engine/GameObject.h"
#include "engine/assets/Assets.h"
#include "model/characters/Character.h"
#include "model/dates/DateVenueHelper.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "ui/DialoguePlayer.h"

namespace QOVA {

using OrvaData::StoryContext;

void DatingDilemmaStoryHandler::OnSceneLoaded(Engine::GameObject* sceneRootGO) {
    RestaurantDilemmaHandler::OnSceneLoaded(sceneRootGO);
    // Later scene loads return here, so the assets are instantiated only once per handler.
    if (_loadStarted) return;
    _loadStarted = true;
    _finishedLoads = 0;
    _sceneLoadedCallbacks.clear();
    // Nothing to wait for: a dilemma without assets never holds the restaurant back.
    if (assetsToLoad.empty()) {
        OnLoadFinished(nullptr);
        return;
    }
    // The loads may finish after this handler or the scene root is destroyed, so the callback
    // holds references it can test, not raw pointers.
    Engine::ObjectRef<DatingDilemmaStoryHandler> self(this);
    Engine::ObjectRef<Engine::GameObject> parent(sceneRootGO);
    for (const std::string& address : assetsToLoad)
        Engine::Assets::LoadTemplate(address, [self, parent, address](bool success, const Engine::ObjectTemplate& asset,
                                                                      const std::string& error) {
            auto* handler = self.Get();
            if (!handler) return;
            Engine::GameObject* loaded = nullptr;
            if (success) {
                Engine::GameObject* root = parent.Get();
                // If the scene root is gone by now, the asset is instantiated without a parent.
                loaded = Engine::GameObject::Instantiate(asset, root ? &root->GetTransform() : nullptr);
            } else {
                Platform::Log::Error("Dilemma " + handler->StoryName() + " failed to load its asset " + address + ": " +
                                     error);
            }
            // A failed load is reported too, with null. Otherwise the count would never reach the
            // number of assets and the handler would never become ready.
            handler->OnLoadFinished(loaded);
        });
}

// Takes in one finished load, null for a failed one, and completes the handler when it was the
// last. With two assets of which one fails, the count goes 1, then 2, and the second call carries
// on past the check.
void DatingDilemmaStoryHandler::OnLoadFinished(Engine::GameObject* loaded) {
    if (loaded) {
        // Collected before SetupLoadedAsset, so the search covers the hierarchy as it was
        // instantiated.
        for (auto* component : loaded->GetComponentsInChildren<Engine::Component>(true))
            if (dynamic_cast<ISceneLoadedCallback*>(component)) _sceneLoadedCallbacks.emplace_back(component);
        SetupLoadedAsset(loaded);
        // Hidden only after the setup, and left so until the dilemma is played.
        loaded->SetActive(false);
    }
    if (!assetsToLoad.empty()) ++_finishedLoads;
    // With no assets this compares 0 with 0 and falls through, which makes the handler ready at
    // once.
    if (_finishedLoads < static_cast<int>(assetsToLoad.size())) return;
    _hasLoadedDependencies = true;
    // The components are told only now, when every load has ended, so they may rely on the other
    // assets that arrived. One destroyed in the meantime is skipped.
    for (auto& ref : _sceneLoadedCallbacks)
        if (auto* component = ref.Get()) dynamic_cast<ISceneLoadedCallback*>(component)->OnSceneLoaded();
    _sceneLoadedCallbacks.clear();
    OnAllDependenciesLoaded();
}

void DatingDilemmaStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    RestaurantDilemmaHandler::Setup(handlerRegister);
    // The variables live on a story context; another kind of register gets only the base setup.
    auto* story = dynamic_cast<StoryContext*>(&handlerRegister);
    if (!story) return;
    // A child story has variables of its own; its lines name the couple through them.
    if (auto client = Client()) story->SetReferenceVariable("client", std::to_string(client->ID()));
    if (auto candidate = Candidate()) story->SetReferenceVariable("candidate", std::to_string(candidate->ID()));
}

// The name is copied into the list of names first, because the next line moves it away.
void DatingDilemmaStoryHandler::AddPrototype(std::string name, NodeOperation operation) {
    _prototypeNames.push_back(name);
    _prototypes.emplace_back(std::move(name), std::move(operation));
}

// Finds the operation by exact name and wraps it for the story. If a name was added twice, the
// first one wins; an unknown name goes to the base class.
OrvaData::PrototypeNodeHandler DatingDilemmaStoryHandler::GetPrototypeNodeHandler(StoryContext& context,
                                                                                  const std::string& name) {
    for (auto& [prototype, operation] : _prototypes)
        if (prototype == name) {
            Engine::ObjectRef<DatingDilemmaStoryHandler> self(this);
            // The wrapper points at the stored entry instead of copying it, so entries must stay
            // in place while a story can still call it. The check on self covers a destroyed
            // handler.
            NodeOperation* op = &operation;
            return [self, op](StoryContext& story, const std::string&) {
                if (self.Get()) (*op)(story);
            };
        }
    return RestaurantDilemmaHandler::GetPrototypeNodeHandler(context, name);
}

Model::Difficulty DatingDilemmaStoryHandler::GetDifficultyForVenue(Model::DateVenue venue) {
    return Model::DateVenueHelper::GetDifficultyForVenue(venue);
}

Model::Difficulty DatingDilemmaStoryHandler::CurrentVenueDifficulty() {
    const auto& state = Model::GameState::Current();
    // Without a date there is no venue to judge by, so the easiest setting is used.
    if (!state || !state->Date) return Model::Difficulty::Easy;
    return GetDifficultyForVenue(state->Date->Venue);
}

// Returns a function that answers the story's current node later, for example when a mini-game
// ends. The node's ID is noted now, so the call must be made while the story is still at the node
// to be answered.
DatingDilemmaStoryHandler::OutputFollower DatingDilemmaStoryHandler::FollowerFor(StoryContext& context,
                                                                                 bool sameNodeOnly) {
    // A weak pointer keeps a waiting game from holding an ended story alive.
    std::weak_ptr<StoryContext> story = context.weak_from_this();
    const std::string nodeId = context.CurrentNode().ID();
    return [story, nodeId, sameNodeOnly](const std::string& output) {
        auto live = story.lock();
        if (!live) return;
        // The story moved on or ended meanwhile: answering now would skip one of its nodes.
        if (sameNodeOnly && live->CurrentNode().ID() != nodeId) {
            Platform::Log::Warning("Dilemma output " + output + " arrived after the story left node " + nodeId + ".");
            return;
        }
        live->GoToNamedOutput(output);
    };
}

RestaurantSubSceneRoot* DatingDilemmaStoryHandler::FindRestaurant() {
    RestaurantSubSceneRoot* restaurant = nullptr;
    if (Top* top = Top::Instance())
        top->TryGetSubSceneRoot(restaurant, true);
    else
        Platform::Log::Error("Failed to find loaded SubSceneRoot of type RestaurantSubSceneRoot");
    return restaurant;
}

std::shared_ptr<Model::Character> DatingDilemmaStoryHandler::Client() {
    const auto& state = Model::GameState::Current();
    return state ? state->Client() : nullptr;
}

std::shared_ptr<Model::Character> DatingDilemmaStoryHandler::Candidate() {
    const auto& state = Model::GameState::Current();
    return state ? state->Candidate() : nullptr;
}

// Follows the chain from the top object to the restaurant, its dialogue player and the
// conversation character. A gap at any step gives null, so callers must expect it.
SceneCharacter* DatingDilemmaStoryHandler::ConversationSceneCharacter(const std::string& identifier) {
    RestaurantSubSceneRoot* restaurant = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(restaurant, false);
    DialoguePlayer* player = restaurant ? restaurant->GetDialoguePlayer() : nullptr;
    ConversationCharacter* character = player ? player->GetConversationCharacter(identifier) : nullptr;
    return character ? character->SceneCharacter.Get() : nullptr;
}

SceneCharacter* DatingDilemmaStoryHandler::SceneCharacterForID(std::int32_t characterID) {
    RestaurantSubSceneRoot* restaurant = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(restaurant, false);
    DialoguePlayer* player = restaurant ? restaurant->GetDialoguePlayer() : nullptr;
    ConversationCharacter* character = player ? player->GetConversationCharacterByGameID(characterID) : nullptr;
    return character ? character->SceneCharacter.Get() : nullptr;
}

// Reads a character ID from a reference variable. A negative result means there is no usable ID,
// and the error has then been logged on the story.
std::int32_t DatingDilemmaStoryHandler::ReferenceID(StoryContext& context, const std::string& variable,
                                                    const std::string& error) {
    std::string reference;
    std::int32_t id = -1;
    if (context.TryGetVariableReferenceValue(variable, reference)) {
        const char* end = reference.data() + reference.size();
        // The whole text must be a number: "12" gives 12, while "12a" stops before the end and
        // gives -1. An empty or overflowing text leaves id at its initial -1.
        if (std::from_chars(reference.data(), end, id).ptr != end) id = -1;
    }
    if (id < 0) context.LogError(error, true);
    return id;
}

void DatingDilemmaStoryHandler::StoreCharacterOutput(StoryContext& context, const std::string& name,
                                                     const Model::Character& character) {
    // The ID is stored as text under "_ref", a reference to the character and not a copy of its
    // data.
    OrvaData::Json value = {{"_ref", std::to_string(character.ID())}};
    context.NodeOutputData().MakeNodeOutputVariable(context.CurrentNode(), name, "character", value);
}

void DatingDilemmaStoryHandler::ShowCandidateTrait(int traitIndex) {
    const auto& state = Model::GameState::Current();
    // The panels stay untouched until personality conversations are unlocked; HideCandidateTraits
    // has the same condition, so the two match.
    if (!state || !state->Progression.PersonalityConversationsUnlocked()) return;
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    UIClientCandidatePersonalityTraits* panels = restaurant ? restaurant->PersonalityPanels() : nullptr;
    if (!panels) return;
    panels->MoveCandidateOnscreen();
    if (auto* traits = panels->CandidateTraits()) traits->PulseIcon(traitIndex);
}

void DatingDilemmaStoryHandler::HideCandidateTraits() {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Progression.PersonalityConversationsUnlocked()) return;
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    UIClientCandidatePersonalityTraits* panels = restaurant ? restaurant->PersonalityPanels() : nullptr;
    if (panels) panels->MoveCandidateOffscreen();
}

void DatingDilemmaStoryHandler::ShowTruthOrLieChoice(StoryContext& context, const std::string& truthText,
                                                     const std::string& lieText) {
    auto bubble = StoryHandlerChoiceBubbleHelper::CreateChoiceBubbleContext(context, false);
    // Both buttons share this follower, so a choice made after the story is gone has no effect.
    OutputFollower follow = FollowerFor(context);
    UIChoiceBubble::ConfigItem truth;
    truth.displayText = truthText;
    truth.style = UIChoiceBubble::ButtonStyle::Blue;
    truth.truthOrLie = UIChoiceBubble::TruthOrLie::Truth;
    // The outputs are the lower-case words "truth" and "lie", whatever text the buttons show, so
    // the story's node must name its branches that way.
    truth.onSelected = [follow] { follow("truth"); };
    bubble.AddConfigItem(std::move(truth));
    UIChoiceBubble::ConfigItem lie;
    lie.displayText = lieText;
    lie.style = UIChoiceBubble::ButtonStyle::Red;
    lie.truthOrLie = UIChoiceBubble::TruthOrLie::Lie;
    lie.onSelected = [follow] { follow("lie"); };
    bubble.AddConfigItem(std::move(lie));
    bubble.ShowChoiceBubble();
}

} // namespace QOVA
