#pragma once
#include <memory>
#include <string>

#include "core/story/StoryManager.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace OrvaData {
class StoryContext;
}

namespace QOVA {
class SceneCharacter;
}

namespace QOVA::Tools {

// Plays one story graph with two random people and no screens around it: prototype nodes are
// noted and wait, and a node no handler answers is left through its first flow output.
// S plays the story again, C and V give the client and the candidate new looks.
class OrvaDataTestScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "OrvaDataTestScene";
    static constexpr const char* DefaultStory = "Dev Story Test";
    static void Register();

    std::string storyToLoad;

    void Setup(SceneCharacter* client, SceneCharacter* candidate);
    // The manager, then the people and the story once the data systems are up.
    void Begin();
    void LoadStory();
    void CreateRandomCharacter(SceneCharacter* character);

    void OnStoryLoaded(OrvaData::StoryContext& context, bool loaded);
    void OnChildStoryLoaded(OrvaData::StoryContext&, OrvaData::StoryContext&) {}
    void OnStoryEnded(OrvaData::StoryContext& context);
    bool OnHandleDefaultStoryNode(OrvaData::StoryContext& context);
    void PrototypeHandler(OrvaData::StoryContext& context);

    const std::shared_ptr<OrvaData::StoryContext>& Story() const { return _story; }
    SceneCharacter* Client() const { return _clientCharacter.Get(); }
    SceneCharacter* Candidate() const { return _candidateCharacter.Get(); }

protected:
    void Start() override { Begin(); }
    void Update() override;

private:
    OrvaData::StoryManager _storyManager;
    std::shared_ptr<OrvaData::StoryContext> _story;
    Engine::ObjectRef<SceneCharacter> _clientCharacter;
    Engine::ObjectRef<SceneCharacter> _candidateCharacter;
    bool _begun = false;
};

} // namespace QOVA::Tools
