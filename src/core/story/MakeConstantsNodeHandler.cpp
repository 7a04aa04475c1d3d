/*
 * Serves the constant nodes, which are data nodes: the value is stored as the node's output
 * "value", then control returns through the call stack instead of a flow output.
 */
#include "core/story/MakeConstantsNodeHandler.h"

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/INodeHandlerRegister.h"

namespace OrvaData {

void MakeConstantsNodeHandler::Setup(QOVA::INodeHandlerRegister& nodeRegister) {
    for (const char* kind : {"makeBool", "makeInteger", "makeNumber", "makeString"}) {
        nodeRegister.RegisterNodeHandler(kind, [this](StoryContext& c) { HandleMakeConstant(c); });
    }
}

void MakeConstantsNodeHandler::HandleMakeConstant(StoryContext& context) {
    const Json* value = context.GetValueFromCurrentNodeOrInputs("value", true);
    if (value == nullptr) {
        return;
    }
    BuiltInNodeHelpers::StoreDeclared(context, "value", *value);
    // Resumes the node that waits for this value.
    context.PopCallStack();
}

} // namespace OrvaData
