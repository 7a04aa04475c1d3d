#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine {
class GameObject;
}
namespace OrvaData {
class StoryContext;
}

namespace QOVA {

// The developer's story-node chooser as a story screen sees it. A developer build places one in the
// scene of every story screen (see SetPlacement); a player's build places none, and an unanswered
// prototype node is only logged.
class PrototypeNodeChooser : public Engine::Component {
public:
    static constexpr const char* PrototypeHeader = "Prototype";

    virtual void ShowDebugPrototypeNodeUI(OrvaData::StoryContext& context, const std::string& header,
                                          const std::string& info) = 0;

    // How a chooser is put into a story screen's scene; empty (the player's build) places none.
    using Placement = std::function<void(Engine::GameObject& sceneRoot)>;
    static void SetPlacement(Placement placement);
    static bool PlacesInStoryScenes();
    // Called by each story screen's scene builder with the scene's root object.
    static void PlaceIn(Engine::GameObject& sceneRoot);
};

// A story screen's last resort for a prototype node none of its handlers claims: the chooser among
// the scene's children (looked up on the first such node), else the error and the story waits.
class PrototypeNodeChooserLookup {
public:
    void Offer(const Engine::Component& screen, OrvaData::StoryContext& context, const std::string& nodeName);
    PrototypeNodeChooser* Find(const Engine::Component& screen);

private:
    bool _searched = false;
    Engine::ObjectRef<PrototypeNodeChooser> _chooser;
};

} // namespace QOVA
