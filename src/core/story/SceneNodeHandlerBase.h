#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/story/INodeHandler.h"
#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryDelegates.h"

namespace QOVA {

// The engine-free half of the game's story handlers: remembers the register it was set up with and
// every kind it registered there, so that clean-up removes exactly those. The scene component
// `SceneNodeHandler` derives from this and from the engine's component, adds OnSceneLoaded(root)
// and calls TryRemoveHandlers() from its OnDestroy.
class SceneNodeHandlerBase : public INodeHandler {
public:
    SceneNodeHandlerBase() = default;
    SceneNodeHandlerBase(const SceneNodeHandlerBase&) = delete;
    SceneNodeHandlerBase& operator=(const SceneNodeHandlerBase&) = delete;
    // Removes the remembered kinds from a register that still exists.
    ~SceneNodeHandlerBase() override;

    // Keeps the register; subclasses then register their kinds with SetNodeHandler.
    void Setup(INodeHandlerRegister& handlerRegister) override;
    // Removes the remembered kinds when a register is held.
    virtual void Cleanup();
    // The handler of a prototype node name this handler serves, or none.
    virtual OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext& context,
                                                                   const std::string& prototypeNodeName);
    // Clears every remembered kind on the register, in order, then forgets them.
    virtual void RemoveHandlers();

    // Registers on the kept register and remembers the kind; nothing without a register.
    void SetNodeHandler(const std::string& nodeName, OrvaData::ProcessStoryNodeHandler handler);
    void TryRemoveHandlers();

    // The kept register, or none (also once it has been destroyed).
    INodeHandlerRegister* Register() const;
    const std::vector<std::string>& HandlersToRemove() const { return _handlersToRemove; }

private:
    INodeHandlerRegister* _register = nullptr;
    std::weak_ptr<const void> _registerAlive;
    std::vector<std::string> _handlersToRemove;
};

} // namespace QOVA
