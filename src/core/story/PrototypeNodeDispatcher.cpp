/*
 * Finds code for a "prototype" node by its "nodeName". Handlers are asked in the order they were
 * added and the first that offers a function runs it; after them comes the fallback, then an error
 * message.
 */
#include "core/story/PrototypeNodeDispatcher.h"

#include <algorithm>

#include "core/story/SceneNodeHandlerBase.h"
#include "core/story/StoryContext.h"
#include "platform/Log.h"

namespace QOVA {

void PrototypeNodeDispatcher::AddHandler(SceneNodeHandlerBase* handler) {
    // Null and repeated handlers are ignored, so no handler is asked twice for one node.
    if (handler != nullptr && std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end()) {
        _handlers.push_back(handler);
    }
}

void PrototypeNodeDispatcher::RemoveHandler(SceneNodeHandlerBase* handler) { std::erase(_handlers, handler); }

void PrototypeNodeDispatcher::ProcessPrototypeNode(OrvaData::StoryContext& context) {
    const OrvaData::Json* nameValue = context.GetValueFromCurrentNodeOrInputs("nodeName", true);
    if (nameValue == nullptr) {
        return;
    }
    std::string name = OrvaData::StoryJson::AsString(nameValue);
    // Works on a copy, because the function that runs may add or remove handlers and so change
    // _handlers under the loop.
    auto handlers = _handlers;
    for (SceneNodeHandlerBase* handler : handlers) {
        if (auto run = handler->GetPrototypeNodeHandler(context, name)) {
            run(context, name);
            return;
        }
    }
    if (fallback && fallback(context, name)) {
        return;
    }
    Platform::Log::Error("No handler for Prototype node " + name +
                         ". Add one in code or add the UIDebugNodeHandler to the scene.");
}

OrvaData::ProcessStoryNodeHandler PrototypeNodeDispatcher::AsNodeHandler() {
    return [this](OrvaData::StoryContext& context) { ProcessPrototypeNode(context); };
}

} // namespace QOVA
