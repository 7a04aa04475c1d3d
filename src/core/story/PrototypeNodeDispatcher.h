#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/story/StoryDelegates.h"

namespace QOVA {

class SceneNodeHandlerBase;

// A screen's "prototype" handler: reads the node's "nodeName", asks its handlers in order and runs
// the first one offered. When none is offered the fallback (the developer's chooser) may take the
// node; otherwise the error is logged and the story waits.
class PrototypeNodeDispatcher {
public:
    // Non-owning; the screen removes a handler before destroying it.
    void AddHandler(SceneNodeHandlerBase* handler);
    void RemoveHandler(SceneNodeHandlerBase* handler);
    void ClearHandlers() { _handlers.clear(); }

    // (context, prototype node name): true when it took the node.
    std::function<bool(OrvaData::StoryContext&, const std::string&)> fallback;

    void ProcessPrototypeNode(OrvaData::StoryContext& context);
    // For registering as the "prototype" handler of a root story; this dispatcher must outlive it.
    OrvaData::ProcessStoryNodeHandler AsNodeHandler();

private:
    std::vector<SceneNodeHandlerBase*> _handlers;
};

} // namespace QOVA
