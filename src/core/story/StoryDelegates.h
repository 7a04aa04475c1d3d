#pragma once
#include <functional>
#include <string>

namespace OrvaData {

class StoryContext;

// Runs the current node of the context.
using ProcessStoryNodeHandler = std::function<void(StoryContext&)>;
// Default handler: true when it handled the node.
using ProcessStoryNodeHandlerBool = std::function<bool(StoryContext&)>;
// The flow left the current node along the named output ("" when a data node hands back).
using ProcessStoryNodeExitHandler = std::function<void(StoryContext&, const std::string&)>;
// A game operation named by a "prototype" node.
using PrototypeNodeHandler = std::function<void(StoryContext&, const std::string&)>;

} // namespace OrvaData
