#pragma once
#include "core/story/INodeHandler.h"

namespace OrvaData {

class StoryContext;

// Random integers from the shared generator.
class IntegerNodeHandler : public QOVA::INodeHandler {
public:
    void Setup(QOVA::INodeHandlerRegister& nodeRegister) override;
    void HandleRandomNumberInteger(StoryContext& context);
};

} // namespace OrvaData
