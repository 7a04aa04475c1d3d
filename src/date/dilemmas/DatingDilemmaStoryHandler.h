#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "date/flow/RestaurantSubSceneRoot.h"
#include "engine/ObjectRef.h"
#include "model/dates/DateVenue.h"
#include "model/dates/Difficulty.h"

namespace Engine {
class GameObject;
}

namespace OrvaData {
class StoryContext;
}

namespace QOVA {

class ISceneLoadedCallback;

namespace Model {
class Character;
}

// The base of every dilemma's handler: its mini-game's templates load with the restaurant, and its
// story's prototype nodes are answered by the operations a subclass names.
class DatingDilemmaStoryHandler : public RestaurantDilemmaHandler {
public:
    using NodeOperation = std::function<void(OrvaData::StoryContext&)>;
    // Follows a named output of the node the story stood on when it was made (or, unless
    // `sameNodeOnly`, of whichever node it then stands on); nothing once that story is gone.
    using OutputFollower = std::function<void(const std::string& output)>;

    // Object-template addresses; for a dilemma, its mini-game's.
    std::vector<std::string> assetsToLoad;

    bool HasLoadedDependencies() const override { return _hasLoadedDependencies; }
    // Keeps the dilemma story as register and gives it the couple, as the evening's story has them.
    void Setup(INodeHandlerRegister& handlerRegister) override;
    // Starts loading the assets under the restaurant's root; a second call while loaded or
    // loading does nothing, so no game is built twice.
    void OnSceneLoaded(Engine::GameObject* sceneRootGO) override;
    OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext& context,
                                                           const std::string& prototypeNodeName) override;
    // Called once per loaded object, while the object is still active.
    virtual void SetupLoadedAsset(Engine::GameObject* loadedObject) = 0;
    // Called once after the last load, after the loaded objects' scene-loaded callbacks.
    virtual void OnAllDependenciesLoaded() {}

    // True while the story waits for the mini-game's result.
    virtual bool AwaitingMiniGame() const { return false; }

    static Model::Difficulty GetDifficultyForVenue(Model::DateVenue venue);
    // The current date's venue's difficulty; Easy without a date.
    static Model::Difficulty CurrentVenueDifficulty();
    const std::vector<std::string>& PrototypeNames() const { return _prototypeNames; }
    int FinishedLoads() const { return _finishedLoads; }

    static OutputFollower FollowerFor(OrvaData::StoryContext& context, bool sameNodeOnly = true);
    static RestaurantSubSceneRoot* FindRestaurant();
    static std::shared_ptr<Model::Character> Client();
    static std::shared_ptr<Model::Character> Candidate();
    // The figure the restaurant's dialogue player shows for a conversation character; none when
    // the restaurant or the character is missing.
    static SceneCharacter* ConversationSceneCharacter(const std::string& identifier);
    static SceneCharacter* SceneCharacterForID(std::int32_t characterID);
    // The id held by a story reference variable, or -1 after the fatal story error `error`.
    static std::int32_t ReferenceID(OrvaData::StoryContext& context, const std::string& variable,
                                    const std::string& error);
    // Stores a character reference as the node's output variable `name`.
    static void StoreCharacterOutput(OrvaData::StoryContext& context, const std::string& name,
                                     const Model::Character& character);
    // Shows or hides the candidate's personality panel with a trait pulsing, only once
    // personality conversations are unlocked.
    static void ShowCandidateTrait(int traitIndex);
    static void HideCandidateTraits();
    // The node's choice as the client's truth (Blue, "truth") or lie (Red, "lie"), in that order.
    static void ShowTruthOrLieChoice(OrvaData::StoryContext& context, const std::string& truthText,
                                     const std::string& lieText);

protected:
    void AddPrototype(std::string name, NodeOperation operation);
    void SetHasLoadedDependencies(bool loaded) { _hasLoadedDependencies = loaded; }

private:
    void OnLoadFinished(Engine::GameObject* loaded);

    std::vector<std::pair<std::string, NodeOperation>> _prototypes;
    std::vector<std::string> _prototypeNames;
    std::vector<Engine::ObjectRef<Engine::Component>> _sceneLoadedCallbacks;
    int _finishedLoads = 0;
    bool _loadStarted = false;
    bool _hasLoadedDependencies = false;
};

} // namespace QOVA
