#pragma once
#include "core/story/INodeHandler.h"

namespace OrvaData {

class StoryContext;

// "setVariable" and "getVariable" on the story's variables.
class VariableNodeHandler : public QOVA::INodeHandler {
public:
    void Setup(QOVA::INodeHandlerRegister& nodeRegister) override;
    void HandleSetVariable(StoryContext& context);
    void HandleGetVariable(StoryContext& context);
};

} // namespace OrvaData
