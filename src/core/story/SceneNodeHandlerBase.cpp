/*
 * Ties a handler's registrations to its own lifetime. Setup keeps the register with its alive
 * token, SetNodeHandler records the kinds, and Cleanup or the destructor takes them out again;
 * Register() checks the token before the raw pointer is used.
 */
#include "core/story/SceneNodeHandlerBase.h"

namespace QOVA {

SceneNodeHandlerBase::~SceneNodeHandlerBase() {
    if (Register() != nullptr) {
        // Named with its class, since the derived part is already gone in this destructor and an
        // override could not run.
        SceneNodeHandlerBase::RemoveHandlers();
    }
}

void SceneNodeHandlerBase::Setup(INodeHandlerRegister& handlerRegister) {
    _register = &handlerRegister;
    _registerAlive = handlerRegister.AliveToken();
}

void SceneNodeHandlerBase::Cleanup() {
    if (Register() != nullptr) {
        RemoveHandlers();
    }
}

OrvaData::PrototypeNodeHandler SceneNodeHandlerBase::GetPrototypeNodeHandler(OrvaData::StoryContext&,
                                                                             const std::string&) {
    return nullptr;
}

void SceneNodeHandlerBase::RemoveHandlers() {
    if (INodeHandlerRegister* target = Register()) {
        for (const std::string& kind : _handlersToRemove) {
            target->ClearNodeHandler(kind);
        }
    }
    // The names are forgotten even when the register no longer exists, so a second call has
    // nothing to do.
    _handlersToRemove.clear();
}

void SceneNodeHandlerBase::SetNodeHandler(const std::string& nodeName, OrvaData::ProcessStoryNodeHandler handler) {
    INodeHandlerRegister* target = Register();
    if (target == nullptr) {
        return;
    }
    target->RegisterNodeHandler(nodeName, std::move(handler));
    _handlersToRemove.push_back(nodeName);
}

void SceneNodeHandlerBase::TryRemoveHandlers() { Cleanup(); }

INodeHandlerRegister* SceneNodeHandlerBase::Register() const { return _registerAlive.expired() ? nullptr : _register; }

} // namespace QOVA
