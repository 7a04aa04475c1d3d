#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/story/PrototypeNodeDispatcher.h"
#include "core/story/StoryDelegates.h"
#include "date/flow/RestaurantAsset.h"
#include "engine/ObjectRef.h"
#include "model/dates/DateVenue.h"
#include "shell/PrototypeNodeChooser.h"
#include "shell/SubSceneRoot.h"

namespace OrvaData {
class StoryContext;
class StoryManager;
} // namespace OrvaData

namespace Engine {
class GameObject;
}

namespace QOVA {

class DialoguePlayer;
class SceneCharacter;
class SceneNodeHandler;

// The base of the scenes in the street outside the venue: it loads the venue's street for the
// date's weather, plays one root story with the date handlers and answers its "prototype" nodes.
class OutsideRestaurantSubSceneRoot : public SubSceneRoot {
public:
    struct Parts {
        std::vector<SceneNodeHandler*> sceneNodeHandlers;
        SceneCharacter* clientCharacter = nullptr;
        DialoguePlayer* dialoguePlayer = nullptr;
        Engine::GameObject* sceneParentGO = nullptr;
        RestaurantAssetList restaurants;
    };
    OutsideRestaurantSubSceneRoot();
    ~OutsideRestaurantSubSceneRoot() override;
    void SetOutsideParts(const Parts& parts);

    virtual std::string StoryName() const = 0;
    virtual Model::DateVenue GetDateVenue() const;
    virtual std::string GetBackgroundAsset(const RestaurantAsset& restaurant) const = 0;
    virtual void SceneBeginDebugRun() {}
    virtual OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext& context,
                                                                   const std::string& prototypeNodeName);
    virtual void UpdateAfterStoryEnded() {}

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void CreateTestData() override;
    bool IsLoaded() override { return _hasLoadedBackground; }

    OrvaData::StoryManager& GetStoryManager() { return *storyManager; }
    Engine::GameObject* LoadedBackground() const { return _background.Get(); }
    SceneCharacter* ClientCharacter() const { return _clientCharacter.Get(); }
    // Offers the node to GetPrototypeNodeHandler; without a handler the error is logged and the story waits.
    void ProcessPrototypeNode(OrvaData::StoryContext& context);

protected:
    std::unique_ptr<OrvaData::StoryManager> storyManager;

private:
    PrototypeNodeChooserLookup _debugNodeHandler;
    void OnBackgroundLoaded(Engine::GameObject* background);
    void OnStoryEnded();

    std::vector<Engine::ObjectRef<SceneNodeHandler>> _sceneNodeHandlers;
    Engine::ObjectRef<SceneCharacter> _clientCharacter;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    Engine::ObjectRef<Engine::GameObject> _sceneParentGO;
    Engine::ObjectRef<Engine::GameObject> _background;
    RestaurantAssetList _restaurants;
    bool _hasLoadedBackground = false;
    std::shared_ptr<OrvaData::StoryContext> _rootStory;
};

} // namespace QOVA
