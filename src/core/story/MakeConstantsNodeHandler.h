#pragma once
#include "core/story/INodeHandler.h"

namespace OrvaData {

class StoryContext;

// "makeBool", "makeInteger", "makeNumber", "makeString": hand their value on unchanged.
class MakeConstantsNodeHandler : public QOVA::INodeHandler {
public:
    void Setup(QOVA::INodeHandlerRegister& nodeRegister) override;
    void HandleMakeConstant(StoryContext& context);
};

} // namespace OrvaData
