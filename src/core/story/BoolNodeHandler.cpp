/*
 * Runs four boolean node kinds: each handler reads its inputs, stores one result under "out" and
 * pops the call stack. A missing input returns before both the store and the pop. Where the output
 * type comes from the node, a node without an "out" port stores nothing, yet the stack is still
 * popped.
 */
#include "core/story/BoolNodeHandler.h"

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryVariableType.h"

namespace OrvaData {

void BoolNodeHandler::Setup(QOVA::INodeHandlerRegister& nodeRegister) {
    // The lambdas keep this, so the object must live as long as the register can call them.
    nodeRegister.RegisterNodeHandler("boolInvert", [this](StoryContext& c) { HandleInvert(c); });
    nodeRegister.RegisterNodeHandler("bool_and", [this](StoryContext& c) { HandleAnd(c); });
    nodeRegister.RegisterNodeHandler("bool_or", [this](StoryContext& c) { HandleOr(c); });
    nodeRegister.RegisterNodeHandler("bool_equal", [this](StoryContext& c) { HandleEqual(c); });
}

void BoolNodeHandler::HandleInvert(StoryContext& context) {
    auto in = BuiltInNodeHelpers::ReadBool(context, "in");
    if (!in) {
        return;
    }
    BuiltInNodeHelpers::StoreDeclared(context, "out", !*in);
    context.PopCallStack();
}

namespace {

// "a" and "b" in, "out" stored as declared by the node, or always as "bool" when fixed.
template <class Op>
void HandleBinary(StoryContext& context, Op op, bool fixedOutput) {
    // Both inputs are read before either is tested, so two missing values are both logged.
    auto a = BuiltInNodeHelpers::ReadBool(context, "a");
    auto b = BuiltInNodeHelpers::ReadBool(context, "b");
    if (!a || !b) {
        return;
    }
    if (fixedOutput) {
        BuiltInNodeHelpers::StoreFixed(context, "out", StoryVariableType::boolString, op(*a, *b));
    } else {
        BuiltInNodeHelpers::StoreDeclared(context, "out", op(*a, *b));
    }
    context.PopCallStack();
}

} // namespace

void BoolNodeHandler::HandleAnd(StoryContext& context) {
    // The operands are already read here, so a false "a" does not excuse a missing "b".
    HandleBinary(
        context, [](bool a, bool b) { return a && b; }, false);
}

void BoolNodeHandler::HandleOr(StoryContext& context) {
    HandleBinary(
        context, [](bool a, bool b) { return a || b; }, false);
}

void BoolNodeHandler::HandleEqual(StoryContext& context) {
    HandleBinary(
        context, [](bool a, bool b) { return a == b; }, true);
}

} // namespace OrvaData
