#pragma once
#include <memory>
#include <string>

#include "core/story/StoryDelegates.h"

namespace QOVA {

// Registration of story node handlers by node kind (story managers and story contexts offer it).
class INodeHandlerRegister {
public:
    virtual ~INodeHandlerRegister() = default;

    // Makes the handler the one for the node kind, replacing any earlier one.
    virtual void RegisterNodeHandler(const std::string& nodeName, OrvaData::ProcessStoryNodeHandler handler) = 0;
    // Removes the handler of the kind; nothing when there is none.
    virtual void ClearNodeHandler(const std::string& nodeName) = 0;

    // Expires when the register is destroyed, so holders never call into a dead register.
    std::weak_ptr<const void> AliveToken() const { return _alive; }

private:
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

} // namespace QOVA
