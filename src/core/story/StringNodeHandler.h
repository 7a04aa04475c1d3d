/*
 * Declares the string node handler, which must outlive its registration because the callbacks hold
 * a pointer to it.
 */
#pragma once
#include "core/story/INodeHandler.h"

namespace OrvaData {

class StoryContext;

class StringNodeHandler : public QOVA::INodeHandler {
public:
    void Setup(QOVA::INodeHandlerRegister& nodeRegister) override;
    void HandleIsValidString(StoryContext& context);
    void HandleStringCompare(StoryContext& context);
    void HandleStringJoin(StoryContext& context);
};

} // namespace OrvaData
