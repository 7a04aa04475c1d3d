/*
 * Declares the boolean node handler; Setup comes first, since it ties the node kinds to the Handle
 * methods.
 */
#pragma once
#include "core/story/INodeHandler.h"

namespace OrvaData {

class StoryContext;

class BoolNodeHandler : public QOVA::INodeHandler {
public:
    void Setup(QOVA::INodeHandlerRegister& nodeRegister) override;
    void HandleInvert(StoryContext& context);
    void HandleAnd(StoryContext& context);
    void HandleOr(StoryContext& context);
    void HandleEqual(StoryContext& context);
};

} // namespace OrvaData
