#pragma once

namespace QOVA {

class INodeHandlerRegister;

// A family of story node handlers that registers its kinds on a register.
class INodeHandler {
public:
    virtual ~INodeHandler() = default;
    virtual void Setup(INodeHandlerRegister& nodeRegister) = 0;
};

} // namespace QOVA
